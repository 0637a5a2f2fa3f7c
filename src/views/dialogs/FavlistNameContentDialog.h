#pragma once
// The name of a new favourite list, or the new name of one: a name box whose text the primary button
// confirms as typed; the button is enabled only while the box holds text.

#include "FavlistNameDialogHelper.h"

#include "views/MarkupDialog.h"

#include <optional>

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

class FavlistNameContentDialog : public Wavoret::Shared::Views::MarkupDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dialog service")
    // What the markup's name box and buttons tell.
    Q_PROPERTY(Wavoret::Shared::Views::CustomUIControls::ContentDialogs::FavlistNameDialogHelper *Helper READ Helper
                   CONSTANT)

public:
    // Without oldFavlistName the new-list dialog, with it the rename dialog.
    FavlistNameContentDialog(QQmlEngine &engine, std::optional<QString> oldFavlistName);

    // The confirmed name; nothing after any other way of closing, or when it could not be shown.
    QCoro::Task<std::optional<QString>> ShowAsync(QQuickItem *host);

    FavlistNameDialogHelper *Helper() { return &helper; }

private:
    FavlistNameDialogHelper helper;
};

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
