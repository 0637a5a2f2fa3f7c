#pragma once
// The name of a new favourite list, or the new name of one: a name box whose text the primary button
// confirms as typed; the button is enabled only while the box holds text.

#include "FavlistNameDialogHelper.h"

#include "views/MarkupDialog.h"

#include <QPointer>

#include <optional>

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

class FavlistNameContentDialog : public MarkupDialog {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Shared::Views::CustomUIControls::ContentDialogs::FavlistNameDialogHelper *Helper READ Helper
                   CONSTANT)
    Q_PROPERTY(QString OkText READ OkText CONSTANT)
    Q_PROPERTY(QString CancelText READ CancelText CONSTANT)

public:
    // Without oldFavlistName the new-list dialog, with it the rename dialog.
    FavlistNameContentDialog(QQmlEngine &engine, std::optional<QString> oldFavlistName);

    // The confirmed name; nothing after any other way of closing, or when it could not be shown.
    QCoro::Task<std::optional<QString>> ShowAsync(QQuickItem *host);

    FavlistNameDialogHelper *Helper() { return &helper; }
    QString OkText() const;
    QString CancelText() const;

protected:
    void Connect() override;

private slots:
    void favlistName_TextChanged();
    void ContentDialog_PrimaryButtonClick() { helper.ContentDialog_PrimaryButtonClick(); }

private:
    FavlistNameDialogHelper helper;
    QPointer<QObject> favlistName;
};

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
