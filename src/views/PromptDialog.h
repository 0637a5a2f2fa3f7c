#pragma once
// A dialog with a title and a message, and optionally a text or password box: OK alone without a box,
// OK and Cancel with one.

#include "IDialogService.h"
#include "MarkupDialog.h"

#include <optional>

namespace Wavoret::Shared::Views {

class PromptDialog : public Wavoret::Shared::Views::MarkupDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dialog service")
    Q_PROPERTY(QString Message READ Message CONSTANT)
    Q_PROPERTY(bool HasInput READ HasInput CONSTANT)
    Q_PROPERTY(bool IsPassword READ IsPassword CONSTANT)

public:
    PromptDialog(QQmlEngine &engine, QString title, QString message, IDialogService::Input input);

    // The box's text after OK (empty text without a box); nothing after Cancel, Escape or a dialog
    // that could not be shown.
    QCoro::Task<std::optional<QString>> ShowAsync(QQuickItem *host);

    QString Message() const { return message; }
    bool HasInput() const { return input != IDialogService::Input::None; }
    bool IsPassword() const { return input == IDialogService::Input::Password; }

public slots:
    // typed: the box's text as it is when OK is chosen.
    void ContentDialog_PrimaryButtonClick(const QString &typed);

private:
    const QString message;
    const IDialogService::Input input;
    std::optional<QString> answer;
};

} // namespace Wavoret::Shared::Views
