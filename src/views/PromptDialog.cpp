#include "PromptDialog.h"

#include "common/Localization.h"

namespace Wavoret::Shared::Views {

using Common::Localization;

PromptDialog::PromptDialog(QQmlEngine &engine, QString title, QString message, IDialogService::Input input)
    : MarkupDialog(engine, QStringLiteral("Views/Message/PromptDialog.qml"), std::move(title)),
      message(std::move(message)), input(input)
{
    InitializeComponent();
}

QString PromptDialog::OkText() const
{
    return Localization::GetString(QStringLiteral("dialog_okButton"));
}

QString PromptDialog::CancelText() const
{
    return Localization::GetString(QStringLiteral("dialog_cancelButton"));
}

void PromptDialog::Connect()
{
    MarkupDialog::Connect();
    inputBox = FindElement(QStringLiteral("inputBox"), "QQuickTextField");
    connect(Root(), SIGNAL(accepted()), this, SLOT(ContentDialog_PrimaryButtonClick()));
}

void PromptDialog::ContentDialog_PrimaryButtonClick()
{
    // Empty, not null, when nothing was typed: that is an answer too.
    const QString text = HasInput() && inputBox ? inputBox->property("text").toString() : QString();
    answer = text.isNull() ? QStringLiteral("") : text;
}

QCoro::Task<std::optional<QString>> PromptDialog::ShowAsync(QQuickItem *host)
{
    // Awaited on its own line: inside the condition g++ 12 resumed this frame after it was destroyed.
    const bool shown = co_await ShowOver(host);
    if (!shown) {
        co_return std::nullopt;
    }
    co_return answer;
}

} // namespace Wavoret::Shared::Views
