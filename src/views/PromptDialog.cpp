#include "PromptDialog.h"

namespace Wavoret::Shared::Views {

PromptDialog::PromptDialog(QQmlEngine &engine, QString title, QString message, IDialogService::Input input)
    : MarkupDialog(engine, QStringLiteral("Views/Message/PromptDialog.qml"), std::move(title)),
      message(std::move(message)), input(input)
{
    InitializeComponent();
}

void PromptDialog::ContentDialog_PrimaryButtonClick(const QString &typed)
{
    // Empty, not null, when nothing was typed: that is an answer too.
    const QString text = HasInput() ? typed : QString();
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
