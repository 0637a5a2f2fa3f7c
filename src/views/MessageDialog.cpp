#include "MessageDialog.h"

namespace Wavoret::Shared::Views {

MessageDialog::MessageDialog(QQmlEngine &engine, QString title, QString content, QStringList commands,
                             int defaultCommandIndex)
    : MarkupDialog(engine, QStringLiteral("Views/Message/MessageDialog.qml"), std::move(title)),
      content(std::move(content)), commands(std::move(commands)), defaultCommandIndex(defaultCommandIndex)
{
    InitializeComponent();
}

void MessageDialog::CommandInvoked(int index)
{
    if (index >= 0 && index < commands.size()) {
        chosen = index;
    }
    Q_EMIT closeRequested();
}

QCoro::Task<std::optional<int>> MessageDialog::ShowAsync(QQuickItem *host)
{
    // Awaited on its own line: inside the condition g++ 12 resumed this frame after it was destroyed.
    const bool shown = co_await ShowOver(host);
    if (!shown) {
        co_return std::nullopt;
    }
    co_return chosen;
}

} // namespace Wavoret::Shared::Views
