#pragma once
// One line per input signal of an item list or grid (the tile grid's interface), in order: the
// signal, the entry's text and the tag; a tap also says whether the entry was the list's selected
// item by then. The position is the last input's.

#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastHomeGroupStructure.h"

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
        Listen("tapped", "Tapped", "(Item,QString,QPointF)");
        Listen("doubleTapped", "DoubleTapped", "(Item,QString,QPointF)");
        Listen("rightTapped", "RightTapped", "(Item,QString,QPointF)");
        Listen("holding", "Holding", "(Item,QString,QPointF)");
        Listen("itemClicked", "ItemClicked", "(Item,QString,QPointF)");
        Listen("selectionChanged", "SelectionChanged", "(Item,QPointF)");
        Listen("pointerPressed", "PointerPressed", "()");
        Listen("keyPressed", "KeyPressed", "(int,Item,Group,QPointF)");
        Listen("headerClicked", "HeaderClicked", "(Group)");
    }

    QStringList lines;
    QPointF position;

public slots:
    void Tapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF at)
    {
        const bool selected = list->property("selectedItem").value<QObject *>() == item;
        Add(QStringLiteral("tapped"), item, tag, at, selected ? QStringLiteral(" selected") : QString());
    }
    void DoubleTapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF at)
    {
        Add(QStringLiteral("doubleTapped"), item, tag, at);
    }
    void RightTapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF at)
    {
        Add(QStringLiteral("rightTapped"), item, tag, at);
    }
    void Holding(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF at)
    {
        Add(QStringLiteral("holding"), item, tag, at);
    }
    void ItemClicked(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF at)
    {
        Add(QStringLiteral("itemClicked"), item, tag, at);
    }
    void SelectionChanged(Wavoret::Types::Base::BroadcastBaseItem *item, QPointF at)
    {
        Add(QStringLiteral("selectionChanged"), item, {}, at);
    }
    void PointerPressed() { lines << QStringLiteral("pointerPressed"); }
    void KeyPressed(int key, Wavoret::Types::Base::BroadcastBaseItem *item,
                    Wavoret::Types::Base::BroadcastHomeGroupStructure *group, QPointF topLeft)
    {
        Add(QStringLiteral("keyPressed %1").arg(key), item, group ? QStringLiteral("in a group") : QString(), topLeft);
    }
    void HeaderClicked(Wavoret::Types::Base::BroadcastHomeGroupStructure *group)
    {
        lines << QStringLiteral("headerClicked ") + group->Title();
    }

private:
    // The list's signal to the slot of the same parameters; Item and Group stand for the entry's and the
    // group's classes.
    void Listen(const char *signal, const char *slot, QByteArray parameters)
    {
        parameters.replace("Item", "Wavoret::Types::Base::BroadcastBaseItem*")
            .replace("Group", "Wavoret::Types::Base::BroadcastHomeGroupStructure*");
        EXPECT_TRUE(connect(list, QByteArray("2") + signal + parameters, this, QByteArray("1") + slot + parameters)) << signal;
    }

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
