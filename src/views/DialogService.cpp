/*
 * Each method makes its dialog as a local of the coroutine and awaits ShowAsync, so the dialog
 * lives in the coroutine's frame until it is answered and is destroyed when the method ends. The
 * engine is held by reference and has to outlive the service and its open dialogs.
 */
#include "DialogService.h"

#include "MessageDialog.h"
#include "PromptDialog.h"
#include "dialogs/FavlistNameContentDialog.h"
#include "dialogs/SaveStoredFilesContentDialog.h"

#include "common/Localization.h"

namespace Wavoret::Shared::Views {

// The texts come by value because the coroutine outlives the call: a reference could dangle once
// the caller's string is gone.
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
    // With two commands and cancelCommandIndex 1, choosing the second command and dismissing the
    // dialog both yield 1.
    co_return chosen.value_or(cancelCommandIndex);
}

QCoro::Task<Common::FinishRecordType> DialogService::ShowStoredFilesDialog(
    QQuickItem *host, Controller::Stream::Streaming::StreamFilesHolder *files)
{
    CustomUIControls::ContentDialogs::SaveStoredFilesContentDialog dialog(engine, files);
    co_return co_await dialog.ShowAsync(host);
}

QCoro::Task<std::optional<QString>> DialogService::ShowFavlistNameDialog(QQuickItem *host,
                                                                         std::optional<QString> oldName)
{
    CustomUIControls::ContentDialogs::FavlistNameContentDialog dialog(engine, std::move(oldName));
    co_return co_await dialog.ShowAsync(host);
}

QCoro::Task<bool> DialogService::ShowDeleteFavlistDialog(QQuickItem *host)
{
    using Common::Localization;
    // The order carries meaning: index 0 deletes and index 1 cancels. The 1 passed below makes
    // cancel the default.
    const QStringList commands{Localization::GetString(QStringLiteral("dialog_deleteFavlist_DeleteButton")),
                               Localization::GetString(QStringLiteral("dialog_cancelButton"))};
    MessageDialog dialog(engine, Localization::GetString(QStringLiteral("dialog_deleteFavlist_Title")),
                         Localization::GetString(QStringLiteral("dialog_deleteFavlist_Content")), commands, 1);
    const std::optional<int> chosen = co_await dialog.ShowAsync(host);
    // A dismissed dialog leaves chosen empty, which never equals 0, so it counts as a refusal just
    // as index 1 does.
    co_return chosen == 0;
}

} // namespace Wavoret::Shared::Views
