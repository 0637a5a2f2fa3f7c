/*
 * Keeps the page in front and announces each set after the store, so directly connected slots read
 * the new page.
 */
#include "ActivePageKeeper.h"

namespace Wavoret::Shared::Model {

ActivePageKeeper &ActivePageKeeper::Instance()
{
    static ActivePageKeeper instance;
    return instance;
}

void ActivePageKeeper::set_ActivePage(Common::FrameName value)
{
    activePage.store(value);
    Q_EMIT PropertyChanged(QStringLiteral("ActivePage"));
    Q_EMIT ActivePageChanged();
}

} // namespace Wavoret::Shared::Model
