#pragma once
// One line per input signal of an item list or grid (the tile grid's interface), in order: the
// signal, the entry's text and the tag; a tap also says whether the entry was the list's selected
// item by then. The position is the last input's.

#include <QCoreApplication>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace Wavoret::Testing {

class ListInputLog : public QObject {
    Q_OBJECT

public:
    explicit ListInputLog(QObject *list) : list(list)
    {
        connect(list, SIGNAL(tapped(QObject*,QString,QPointF)), this, SLOT(Tapped(QObject*,QString,QPointF)));
        connect(list, SIGNAL(doubleTapped(QObject*,QString,QPointF)), this, SLOT(DoubleTapped(QObject*,QString,QPointF)));
        connect(list, SIGNAL(rightTapped(QObject*,QString,QPointF)), this, SLOT(RightTapped(QObject*,QString,QPointF)));
        connect(list, SIGNAL(holding(QObject*,QString,QPointF)), this, SLOT(Holding(QObject*,QString,QPointF)));
        connect(list, SIGNAL(itemClicked(QObject*,QString,QPointF)), this, SLOT(ItemClicked(QObject*,QString,QPointF)));
        connect(list, SIGNAL(selectionChanged(QObject*,QPointF)), this, SLOT(SelectionChanged(QObject*,QPointF)));
        connect(list, SIGNAL(pointerPressed()), this, SLOT(PointerPressed()));
        connect(list, SIGNAL(keyPressed(int,QObject*,QObject*,QPointF)), this, SLOT(KeyPressed(int,QObject*,QObject*,QPointF)));
        connect(list, SIGNAL(headerClicked(QObject*)), this, SLOT(HeaderClicked(QObject*)));
    }

    QStringList lines;
    QPointF position;

public slots:
    void Tapped(QObject *item, const QString &tag, QPointF at)
    {
        const bool selected = list->property("selectedItem").value<QObject *>() == item;
        Add(QStringLiteral("tapped"), item, tag, at, selected ? QStringLiteral(" selected") : QString());
    }
    void DoubleTapped(QObject *item, const QString &tag, QPointF at) { Add(QStringLiteral("doubleTapped"), item, tag, at); }
    void RightTapped(QObject *item, const QString &tag, QPointF at) { Add(QStringLiteral("rightTapped"), item, tag, at); }
    void Holding(QObject *item, const QString &tag, QPointF at) { Add(QStringLiteral("holding"), item, tag, at); }
    void ItemClicked(QObject *item, const QString &tag, QPointF at) { Add(QStringLiteral("itemClicked"), item, tag, at); }
    void SelectionChanged(QObject *item, QPointF at) { Add(QStringLiteral("selectionChanged"), item, {}, at); }
    void PointerPressed() { lines << QStringLiteral("pointerPressed"); }
    void KeyPressed(int key, QObject *item, QObject *group, QPointF topLeft)
    {
        Add(QStringLiteral("keyPressed %1").arg(key), item, group ? QStringLiteral("in a group") : QString(), topLeft);
    }
    void HeaderClicked(QObject *group) { lines << QStringLiteral("headerClicked ") + group->property("Title").toString(); }

private:
    void Add(const QString &what, QObject *item, const QString &tag, QPointF at, const QString &more = {})
    {
        const QString name = item ? item->property("text").toString() : QStringLiteral("-");
        lines << QStringLiteral("%1 %2 [%3]%4").arg(what, name, tag, more);
        position = at;
    }

    QObject *list;
};

// One input given to a list and the lines it must log, with the last input's position (none: not
// checked).
struct ListGesture {
    const char *gesture;
    std::function<void()> act;
    QStringList lines;
    QPoint position;
};

inline void ExpectGestures(ListInputLog &log, std::span<const ListGesture> gestures)
{
    for (const auto &g : gestures) {
        SCOPED_TRACE(g.gesture);
        log.lines.clear();
        g.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(log.lines, g.lines);
        if (!g.position.isNull()) {
            EXPECT_EQ(log.position.toPoint(), g.position);
        }
    }
}

} // namespace Wavoret::Testing
