#pragma once
// A page's markup item as the size module follows it: the item's element name and size, and its
// window's height.
//
// Used on the user interface thread.

#include "modules/size/ISizedPage.h"

#include <QPointer>

class QQuickItem;

namespace Wavoret::Shared::Views {

class SizedPageItem : public ViewModel::Modules::Size::ISizedPage {
    Q_OBJECT

public:
    // item: the page's markup item, or null (then it has no size).
    explicit SizedPageItem(QQuickItem *item, QObject *parent = nullptr);

    QString Name() const override;
    double ActualWidth() const override;
    double ActualHeight() const override;
    double WindowHeight() const override;

private:
    QPointer<QQuickItem> item;
};

} // namespace Wavoret::Shared::Views
