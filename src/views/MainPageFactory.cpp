#include "MainPageFactory.h"

#include "PlaceholderMainPage.h"

namespace Wavoret::Shared::Views {

std::unique_ptr<IMainPage> MainPageFactory::Create(Common::DeviceFamily family, QQmlEngine &engine)
{
    Q_UNUSED(family);
    return std::make_unique<PlaceholderMainPage>(engine);
}

} // namespace Wavoret::Shared::Views
