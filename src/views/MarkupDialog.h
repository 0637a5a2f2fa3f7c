#pragma once
// The base of the dialogs whose look is a QML Dialog of the "Wavoret" module: shows the dialog over a
// page, at most as wide as the page, and completes once it has closed, however it closed.
//
// Used on the user interface thread.

#include "MarkupComponent.h"

#include <QCoro/QCoroTask>

class QQuickItem;

namespace Wavoret::Shared::Views {

class MarkupDialog : public MarkupComponent {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title CONSTANT)
    Q_PROPERTY(double MaxWidth READ MaxWidth NOTIFY MaxWidthChanged)

public:
    QString Title() const { return title; }
    double MaxWidth() const { return maxWidth; }

Q_SIGNALS:
    void MaxWidthChanged();
    void Closed();

protected:
    MarkupDialog(QQmlEngine &engine, const QString &markupPath, QString title);

    void Connect() override;
    // False, at once, when the dialog cannot be shown: its markup did not load or host is in no window.
    QCoro::Task<bool> ShowOver(QQuickItem *host);

private:
    const QString title;
    double maxWidth = 1e6;
};

} // namespace Wavoret::Shared::Views
