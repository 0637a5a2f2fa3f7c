/*
 * Shows a QML dialog by signals and suspends the caller until the markup reports that it has
 * closed.
 */
#include "MarkupDialog.h"

#include <QCoroSignal>

namespace Wavoret::Shared::Views {

MarkupDialog::MarkupDialog(QQmlEngine &engine, const QString &markupPath, QString title)
    : MarkupComponent(engine, ModuleUrl(markupPath)), title(std::move(title))
{
}

QCoro::Task<bool> MarkupDialog::ShowOver(QQuickItem *shownOver)
{
    if (Root() == nullptr || shownOver == nullptr || shownOver->window() == nullptr) {
        Report(ClassName() + QStringLiteral(" : ShowOver : Error"), QStringLiteral("no window to show the dialog in"));
        co_return false;
    }
    // Width and host are published before openRequested, so the markup has both when it opens.
    maxWidth = shownOver->width();
    Q_EMIT MaxWidthChanged();
    host = shownOver;
    Q_EMIT HostChanged();
    Q_EMIT openRequested();
    // Waiting starts only here, so Closed must come after openRequested has returned.
    co_await qCoro(this, &MarkupDialog::Closed);
    co_return true;
}

} // namespace Wavoret::Shared::Views
