#pragma once
// A dialog with a title and a message, and optionally a text or password box: OK alone without a box,
// OK and Cancel with one.

#include "IDialogService.h"
#include "MarkupDialog.h"

#include <QPointer>

#include <optional>

namespace Wavoret::Shared::Views {

class PromptDialog : public MarkupDialog {
    Q_OBJECT
    Q_PROPERTY(QString Message READ Message CONSTANT)
    Q_PROPERTY(bool HasInput READ HasInput CONSTANT)
    Q_PROPERTY(bool IsPassword READ IsPassword CONSTANT)
    Q_PROPERTY(QString OkText READ OkText CONSTANT)
    Q_PROPERTY(QString CancelText READ CancelText CONSTANT)

public:
    PromptDialog(QQmlEngine &engine, QString title, QString message, IDialogService::Input input);

    // The box's text after OK (empty text without a box); nothing after Cancel, Escape or a dialog
    // that could not be shown.
    QCoro::Task<std::optional<QString>> ShowAsync(QQuickItem *host);

    QString Message() const { return message; }
    bool HasInput() const { return input != IDialogService::Input::None; }
    bool IsPassword() const { return input == IDialogService::Input::Password; }
    QString OkText() const;
    QString CancelText() const;

protected:
    void Connect() override;

private slots:
    void ContentDialog_PrimaryButtonClick();

private:
    const QString message;
    const IDialogService::Input input;
    QPointer<QObject> inputBox;
    std::optional<QString> answer;
};

} // namespace Wavoret::Shared::Views
