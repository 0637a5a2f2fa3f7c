#pragma once
// The base of the dialogs whose look is a QML Dialog of the "Wavoret" module: shows the dialog over a
// page, at most as wide as the page, and completes once it has closed, however it closed. The markup
// takes its parent from Host, opens and closes when asked, and says when it has closed.
//
// Used on the user interface thread.

#include "MarkupComponent.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

// Bases spelled in full: the QML tooling does not resolve relative names.
class MarkupDialog : public Wavoret::Shared::Views::MarkupComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the dialogs")
    Q_PROPERTY(QString Title READ Title CONSTANT)
    Q_PROPERTY(double MaxWidth READ MaxWidth NOTIFY MaxWidthChanged)
    // The page the dialog shows over; null until it is shown.
    Q_PROPERTY(QQuickItem *Host READ Host NOTIFY HostChanged)

public:
    QString Title() const { return title; }
    double MaxWidth() const { return maxWidth; }
    QQuickItem *Host() const { return host; }

public slots:
    void ContentDialog_Closed() { Q_EMIT Closed(); }

Q_SIGNALS:
    void MaxWidthChanged();
    void HostChanged();
    void openRequested();
    void closeRequested();
    void Closed();

protected:
    MarkupDialog(QQmlEngine &engine, const QString &markupPath, QString title);

    // False, at once, when the dialog cannot be shown: its markup did not load or host is in no window.
    QCoro::Task<bool> ShowOver(QQuickItem *host);

private:
    const QString title;
    double maxWidth = 1e6;
    QPointer<QQuickItem> host;
};

} // namespace Wavoret::Shared::Views
