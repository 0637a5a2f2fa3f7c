#include "MarkupDialog.h"

#include <QCoroSignal>
#include <QQuickItem>

namespace Wavoret::Shared::Views {

MarkupDialog::MarkupDialog(QQmlEngine &engine, const QString &markupPath, QString title)
    : MarkupComponent(engine, ModuleUrl(markupPath)), title(std::move(title))
{
}

void MarkupDialog::Connect()
{
    connect(Root(), SIGNAL(closed()), this, SIGNAL(Closed()));
}

QCoro::Task<bool> MarkupDialog::ShowOver(QQuickItem *host)
{
    if (Root() == nullptr || host == nullptr || host->window() == nullptr) {
        Report(ClassName() + QStringLiteral(" : ShowOver : Error"), QStringLiteral("no window to show the dialog in"));
        co_return false;
    }
    maxWidth = host->width();
    Q_EMIT MaxWidthChanged();
    Root()->setProperty("parent", QVariant::fromValue(host));
    QMetaObject::invokeMethod(Root(), "open");
    co_await qCoro(this, &MarkupDialog::Closed);
    co_return true;
}

} // namespace Wavoret::Shared::Views
