/*
 * Builds the command list for a one- or two-button message and passes it to the dialog service.
 */
#include "MessageShower.h"

namespace Wavoret::Shared::Views {

QCoro::Task<int> MessageShower::ShowMessageDialog(QString title, QString content, QString command0Text,
                                                  QString command1Text, int defaultCommandIndex)
{
    QStringList commands{command0Text};
    if (!command1Text.isEmpty()) {
        commands << command1Text;
    }
    // The default index goes in twice because it is also the answer when the dialog is dismissed.
    co_return co_await dialogs.ShowMessageDialog(host, std::move(title), std::move(content), std::move(commands),
                                                 defaultCommandIndex, defaultCommandIndex);
}

} // namespace Wavoret::Shared::Views
