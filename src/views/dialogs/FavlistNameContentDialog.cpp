/*
 * Shows one markup dialog for both naming and renaming a list. The helper keeps what the markup
 * reports, and ShowAsync turns the helper's result into a name or nothing once the dialog is done.
 */
#include "FavlistNameContentDialog.h"

#include "common/Localization.h"

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

using Common::Localization;

// Whether an old name is given decides the title, not what it holds: an empty one still gives the
// rename title.
FavlistNameContentDialog::FavlistNameContentDialog(QQmlEngine &engine, std::optional<QString> oldFavlistName)
    : MarkupDialog(engine, QStringLiteral("Views/CustomUIControls/ContentDialogs/FavlistNameContentDialog.qml"),
                   Localization::GetString(oldFavlistName ? QStringLiteral("dialog_renameFavlist_Title")
                                                          : QStringLiteral("dialog_newFavlist_Title"))),
      helper(oldFavlistName.value_or(QString()))
{
    // Called in the body, when the helper that the markup reads through Helper is already
    // constructed.
    InitializeComponent();
}

QCoro::Task<std::optional<QString>> FavlistNameContentDialog::ShowAsync(QQuickItem *host)
{
    // Awaited on its own line: inside the condition g++ 12 resumed this frame after it was destroyed.
    const bool shown = co_await ShowOver(host);
    // The result stays Nothing unless the primary button was clicked, so other ways of closing end
    // here.
    if (!shown || helper.Result() != Common::DialogResult::DialogOK)
        co_return std::nullopt;
    co_return helper.TextResult();
}

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
