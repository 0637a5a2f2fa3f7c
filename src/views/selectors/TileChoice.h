#pragma once
// A tile's template and its place in the tile grid: the template's resource key, the spans of the
// variable-sized grid and the margin around the tile. The markup reads the margin by its sides.

#include <QMarginsF>
#include <QObject>
#include <QString>

namespace Wavoret::Shared::Templates {

struct TileChoice {
    Q_GADGET
    Q_PROPERTY(QString templateKey MEMBER templateKey)
    Q_PROPERTY(int columnSpan MEMBER columnSpan)
    Q_PROPERTY(int rowSpan MEMBER rowSpan)
    Q_PROPERTY(qreal leftMargin READ leftMargin)
    Q_PROPERTY(qreal topMargin READ topMargin)
    Q_PROPERTY(qreal rightMargin READ rightMargin)
    Q_PROPERTY(qreal bottomMargin READ bottomMargin)

public:
    QString templateKey;
    int columnSpan = 1;
    int rowSpan = 1;
    QMarginsF margin;

    qreal leftMargin() const { return margin.left(); }
    qreal topMargin() const { return margin.top(); }
    qreal rightMargin() const { return margin.right(); }
    qreal bottomMargin() const { return margin.bottom(); }
};

} // namespace Wavoret::Shared::Templates
