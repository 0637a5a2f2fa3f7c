#include "DialogService.h"

#include "MessageDialog.h"
#include "PromptDialog.h"

namespace Wavoret::Shared::Views {

QCoro::Task<std::optional<QString>> DialogService::ShowContentDialog(QQuickItem *host, QString title, QString message,
                                                                     Input input)
{
    PromptDialog dialog(engine, std::move(title), std::move(message), input);
    co_return co_await dialog.ShowAsync(host);
}

QCoro::Task<int> DialogService::ShowMessageDialog(QQuickItem *host, QString title, QString content,
                                                  QStringList commands, int defaultCommandIndex,
                                                  int cancelCommandIndex)
{
    MessageDialog dialog(engine, std::move(title), std::move(content), std::move(commands), defaultCommandIndex);
    const std::optional<int> chosen = co_await dialog.ShowAsync(host);
    co_return chosen.value_or(cancelCommandIndex);
}

} // namespace Wavoret::Shared::Views
