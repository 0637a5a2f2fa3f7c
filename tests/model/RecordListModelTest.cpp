// The record list model: what a view is told about each change, a ListView over it that keeps the
// delegates of untouched rows, and records handed to QML that outlive the JavaScript collector.

#include "model/RecordListModel.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/living/ControllerStatus.h"
#include "model/radio/BroadcastRadioGenreItem.h"

#include "MessageCapture.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Wavoret::Model::Record;
using Wavoret::Model::RecordListModel;
using Wavoret::Testing::MessageCapture;
using Wavoret::Types::LivingItems::ControllerStatus;
using Status = std::shared_ptr<ControllerStatus>;
using Rows = QList<Status>;

namespace {

// Checks the record list model at three levels: the roles and signals it gives by itself, the
// delegates a real ListView keeps or makes in answer to them, and the lifetime of records that QML
// code has touched. The change tests and the ListView tests start from rows a, b and c and keep
// their own shared pointers, so a record can still be changed after the model has dropped it.
// Results are compared as text, or as delegate pointers where identity matters.
Status MakeStatus(const QString &id)
{
    auto status = std::make_shared<ControllerStatus>();
    status->set_ControllerId(id);
    status->set_PlayerStateText(QStringLiteral("idle"));
    return status;
}

// The cast is unchecked and relies on the model refusing records of another type, which the
// refused cases test. A null row gives the word null, so it still takes its place in the list.
QStringList Ids(const RecordListModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto status = std::static_pointer_cast<ControllerStatus>(model.At(row));
        ids << (status ? status->ControllerId() : QStringLiteral("null"));
    }
    return ids;
}

// What a view hears from the model, one line per signal.
void LogSignals(RecordListModel &model, QStringList *log)
{
    // Builds texts such as "removed 1-1". The slots below copy this helper and the log pointer, so
    // the list must live as long as the model still changes.
    const auto span = [](const char *what, int first, int last) {
        return QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
    };
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [=](const QModelIndex &, int first, int last) { *log << span("inserted", first, last); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [=](const QModelIndex &, int first, int last) { *log << span("removed", first, last); });
    // Qt gives the target as the row in front of which the block lands, counted before the move.
    // Moving row 0 to row 2 of three is therefore logged as "moved 0-0 to 3", and moving row 2 to
    // row 0 as "to 0".
    QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                     [=](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                         *log << span("moved", first, last) + QStringLiteral(" to %1").arg(to);
                     });
    // In Qt an empty role list means that all roles may have changed, so it is logged as "all".
    // Otherwise the role numbers are turned into names, since the numbers depend on how the model
    // assigns them.
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [=, &model](const QModelIndex &top, const QModelIndex &bottom, const QList<int> &roles) {
                         QStringList names;
                         for (int role : roles) {
                             names << QString::fromUtf8(model.roleNames().value(role));
                         }
                         *log << span("changed", top.row(), bottom.row()) + QLatin1Char(' ')
                                     + (roles.isEmpty() ? QStringLiteral("all") : names.join(QLatin1Char(',')));
                     });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [=] { *log << QStringLiteral("reset"); });
    // No case expects this line, so a change told as a layout change would show up as a mismatch.
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [=] { *log << QStringLiteral("layout"); });
}

} // namespace

TEST(RecordListModel, RolesAreTheTypesPropertiesWithTheirBases)
{
    RecordListModel model(Wavoret::Types::Radio::BroadcastRadioGenreItem::staticMetaObject);
    const QList<QByteArray> names = model.roleNames().values();
    for (const char *name : {"record", "genreUID", "UID", "IsFavorite", "text"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    // objectName belongs to QObject itself, so a role list built from every property of the
    // meta-object would wrongly carry it.
    EXPECT_FALSE(names.contains("objectName"));

    auto genre = std::make_shared<Wavoret::Types::Radio::BroadcastRadioGenreItem>();
    genre->set_genreUID(QStringLiteral("jazz"));
    genre->set_IsFavorite(1);
    ASSERT_TRUE(model.Insert(0, genre));
    // Looks a role up by its name, which keeps the test free of the model's numbering.
    const auto role = [&model](const char *name) { return model.roleNames().key(name); };
    // Only genreUID was set, so this also shows that the role reads UID through the shared value.
    EXPECT_EQ(model.data(model.index(0), role("UID")).toString().toStdString(), "jazz");
    EXPECT_EQ(model.data(model.index(0), role("IsFavorite")).toInt(), 1);
    // The record role hands out the stored object itself and not a copy.
    EXPECT_EQ(model.data(model.index(0), RecordListModel::RecordRole).value<QObject *>(), genre.get());
}

// Each case runs one change on a fresh model of a, b and c, then compares the whole signal
// sequence and the ids left. A change told too broadly, such as a reset for a single removal,
// fails even when the rows end up right.
TEST(RecordListModel, EachChangeIsReportedAsWhatItIs)
{
    struct Case {
        const char *name;
        // Gets the test's own list as well as the model, so a case can reach records by their
        // starting position whatever the model has done since.
        std::function<void(RecordListModel &, const Rows &)> change;
        // One entry per expected signal, in the order and wording of LogSignals.
        QStringList heard;
        QStringList ids;
    };
    const std::vector<Case> cases = {
        {"remove", [](auto &m, auto &) { m.Remove(1); }, {"removed 1-1"}, {"a", "c"}},
        {"insert", [](auto &m, auto &) { m.Insert(3, MakeStatus("d")); }, {"inserted 3-3"}, {"a", "b", "c", "d"}},
        {"insert null", [](auto &m, auto &) { m.Insert(0, nullptr); }, {"inserted 0-0"}, {"null", "a", "b", "c"}},
        {"move down", [](auto &m, auto &) { m.Move(0, 2); }, {"moved 0-0 to 3"}, {"b", "c", "a"}},
        {"move up", [](auto &m, auto &) { m.Move(2, 0); }, {"moved 2-2 to 0"}, {"c", "a", "b"}},
        {"replace", [](auto &m, auto &) { m.Replace(1, MakeStatus("e")); }, {"changed 1-1 all"}, {"a", "e", "c"}},
        {"reset", [](auto &m, auto &) { m.Reset(QList<std::shared_ptr<Record>>{MakeStatus("f")}); }, {"reset"}, {"f"}},
        {"notifying property",
         [](auto &, auto &rows) { rows[2]->set_PlayerStateText(QStringLiteral("playing")); },
         {"changed 2-2 PlayerStateText"},
         {"a", "b", "c"}},
        {"a removed record is not heard",
         [](auto &m, auto &rows) {
             // The test's list keeps the removed record alive, so it does emit its signal. The
             // silence after "removed 0-0" shows that the model stopped listening to it.
             m.Remove(0);
             rows[0]->set_PlayerStateText(QStringLiteral("playing"));
         },
         {"removed 0-0"},
         {"b", "c"}},
        {"a replaced record is not heard",
         [](auto &m, auto &rows) {
             // The one "changed" line comes from the replacement; the old record's own change adds
             // none.
             m.Replace(0, MakeStatus("e"));
             rows[0]->set_PlayerStateText(QStringLiteral("playing"));
         },
         {"changed 0-0 all"},
         {"e", "b", "c"}},
        {"records of the old list are not heard after a reset",
         [](auto &m, auto &rows) {
             // The second record is in both the old and the new list. One "changed 0-0" line shows
             // that it is heard at its new row and that the connection is not doubled.
             m.Reset(QList<std::shared_ptr<Record>>{rows[1]});
             rows[0]->set_PlayerStateText(QStringLiteral("playing"));
             rows[1]->set_PlayerStateText(QStringLiteral("playing"));
         },
         {"reset", "changed 0-0 PlayerStateText"},
         {"b"}},
        {"a record in two rows changes both, and one left stays heard",
         [](auto &m, auto &rows) {
             // One notification must be told for both rows, 0 and 3. Removing row 3 must not cut
             // the connection that row 0 still needs, which the last change proves.
             m.Insert(3, rows[0]);
             rows[0]->set_PlayerStateText(QStringLiteral("playing"));
             m.Remove(3);
             rows[0]->set_PlayerStateText(QStringLiteral("idle"));
         },
         {"inserted 3-3", "changed 0-0 PlayerStateText", "changed 3-3 PlayerStateText", "removed 3-3",
          "changed 0-0 PlayerStateText"},
         {"a", "b", "c"}},
        {"refused changes tell nothing",
         [](auto &m, auto &) {
             // With three rows, inserting at 3 appends, as the insert case does, so 4 is the first
             // row past the limit.
             EXPECT_FALSE(m.Insert(4, MakeStatus("x")));
             EXPECT_FALSE(m.Insert(-1, MakeStatus("x")));
             EXPECT_FALSE(m.Insert(0, std::make_shared<Wavoret::Types::Base::BroadcastBaseItem>()));
             EXPECT_FALSE(m.Remove(3));
             // The target of a move is an existing row, 0 to 2 here, unlike an insert position.
             EXPECT_FALSE(m.Move(0, 3));
             EXPECT_FALSE(m.Replace(3, MakeStatus("x")));
             // One record of the wrong type refuses the whole list, including the valid record in
             // front of it, and the old rows stay.
             EXPECT_FALSE(m.Reset(QList<std::shared_ptr<Record>>{
                 MakeStatus("x"), std::make_shared<Wavoret::Types::Base::BroadcastBaseItem>()}));
         },
         {},
         {"a", "b", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MessageCapture messages;
        const Rows rows = {MakeStatus("a"), MakeStatus("b"), MakeStatus("c")};
        RecordListModel model(ControllerStatus::staticMetaObject);
        // The first fill comes before the signals are logged, so its reset does not appear in what
        // was heard.
        ASSERT_TRUE(model.Reset(std::make_shared<Rows>(rows)));
        // Watches the model's signals and checks them against its rows. In Warning mode a broken
        // rule is only logged as a message with FAIL in it, which is why the captured messages are
        // counted at the end.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        QStringList heard;
        LogSignals(model, &heard);

        // The slots run directly within this call, so the log is complete when it returns.
        c.change(model, rows);

        // Joined to one string so that a failure prints both sequences in readable form.
        EXPECT_EQ(heard.join(u'|').toStdString(), c.heard.join(u'|').toStdString());
        EXPECT_EQ(Ids(model).join(u' ').toStdString(), c.ids.join(u' ').toStdString());
        EXPECT_EQ(MessageCapture::Count(QStringLiteral("FAIL")), 0);
    }
}

namespace {

// A ListView over the model in an offscreen window; each delegate counts itself when it is made.
class ListViewTest : public ::testing::Test {
protected:
    // A failed assertion here ends the setup, and the test framework then skips the test body, so
    // the tests can use window and list without checking them.
    void SetUp() override
    {
        rows = {MakeStatus("a"), MakeStatus("b"), MakeStatus("c")};
        // The rows are in place before the window exists, so the view makes its first three
        // delegates from a filled model.
        ASSERT_TRUE(model.Reset(std::make_shared<Rows>(rows)));
        QQmlComponent component(&engine);
        // The window is 200 high and a delegate 20, so ten rows fit and each row of these tests
        // has a delegate. The counter made goes up when a delegate is completed and does not go
        // down when one is destroyed.
        component.setData(R"(
            import QtQuick
            Window {
                required property QtObject rows
                property int made: 0
                width: 200; height: 200; visible: true
                ListView {
                    objectName: "list"
                    anchors.fill: parent
                    model: rows
                    delegate: Text {
                        height: 20
                        text: model.ControllerId + " " + model.PlayerStateText
                        Component.onCompleted: ++made
                    }
                }
            })",
                          QUrl());
        // The required property rows must be given at creation, or the object is not made. The
        // cast also gives null when the root is no window; the test then reports the component's
        // error text.
        window.reset(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({{QStringLiteral("rows"), QVariant::fromValue<QObject *>(&model)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The item belongs to the window, so this pointer is valid only as long as the window is.
        list = window->findChild<QQuickItem *>(QStringLiteral("list"));
        ASSERT_TRUE(list);
    }

    // The delegates in row order, after the view took in what changed.
    QList<QQuickItem *> Delegates()
    {
        // A ListView puts its layout off until the next polish. Without this call the items could
        // still stand as they did before the change.
        QMetaObject::invokeMethod(list, "forceLayout");
        QList<QQuickItem *> items;
        for (int row = 0; row < model.rowCount(); ++row) {
            QQuickItem *item = nullptr;
            // The item stays null when the row has no delegate. It is appended all the same, so
            // that a position in the result equals the row.
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            items << item;
        }
        return items;
    }
    static std::string Text(QQuickItem *delegate)
    {
        // A missing delegate gives an empty text, so the comparison fails instead of crashing the
        // test.
        return delegate ? delegate->property("text").toString().toStdString() : std::string();
    }
    // Because it counts creations, an unchanged number means that no delegate was built again,
    // even one that would look the same.
    int Made() const { return window->property("made").toInt(); }

    Rows rows;
    // Members are destroyed in reverse order, so the window goes first, then the engine, and the
    // model that both use goes last.
    RecordListModel model{ControllerStatus::staticMetaObject};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *list = nullptr;
};

} // namespace

TEST_F(ListViewTest, RowChangesTouchOnlyTheirOwnDelegates)
{
    // These pointers are the identity of each delegate. After row 1 is removed, first[1] is not
    // used again, because the view may destroy that item.
    const QList<QQuickItem *> first = Delegates();
    ASSERT_EQ(first.size(), 3);
    ASSERT_EQ(Made(), 3);

    model.Remove(1);
    EXPECT_EQ(Delegates(), (QList<QQuickItem *>{first[0], first[2]}));
    EXPECT_EQ(Made(), 3);

    model.Insert(1, MakeStatus("d"));
    const QList<QQuickItem *> inserted = Delegates();
    ASSERT_EQ(inserted.size(), 3);
    // Three at the start plus one for the new row; a reset would have made all of them anew.
    EXPECT_EQ(Made(), 4);
    EXPECT_EQ(inserted[0], first[0]);
    EXPECT_EQ(inserted[2], first[2]);
    EXPECT_EQ(Text(inserted[1]), "d idle");

    // The rows are a, d, c and become d, c, a, and the same three delegates must follow in that
    // order.
    model.Move(0, 2);
    EXPECT_EQ(Delegates(), (QList<QQuickItem *>{inserted[1], first[2], first[0]}));
    EXPECT_EQ(Made(), 4);
}

TEST_F(ListViewTest, ChangedRecordsUpdateTheirDelegateInPlace)
{
    const QList<QQuickItem *> first = Delegates();
    ASSERT_EQ(first.size(), 3);

    // One change comes from a property's own signal and the other from replacing the whole record.
    // Both must reach the existing delegate as new data and not as a new row.
    rows[2]->set_PlayerStateText(QStringLiteral("playing"));
    model.Replace(0, MakeStatus("e"));

    EXPECT_EQ(Delegates(), first);
    EXPECT_EQ(Text(first[0]), "e idle");
    // The row between the two changed ones keeps its text.
    EXPECT_EQ(Text(first[1]), "b idle");
    EXPECT_EQ(Text(first[2]), "c playing");
    EXPECT_EQ(Made(), 3);
}

// QML takes ownership of a parentless object it receives in these ways unless told otherwise, and
// its collector would then delete a record that shared pointers still own.
TEST(RecordsForQml, OutliveTheCollectorWhileCppHoldsThem)
{
    // a method's return value and a QVariant are the two ways QML would otherwise take an object over
    const std::vector<std::pair<const char *, std::string>> handOvers = {
        {"a Q_INVOKABLE", "rows.RecordAt(0).ControllerId"},
        {"the record role",
         "rows.data(rows.index(0, 0), " + std::to_string(RecordListModel::RecordRole) + ").ControllerId"},
    };
    for (const auto &[how, expression] : handOvers) {
        SCOPED_TRACE(how);
        RecordListModel model(ControllerStatus::staticMetaObject);
        const Status held = MakeStatus("a");
        ASSERT_TRUE(model.Insert(0, held));
        // Becomes null when the object is destroyed and holds no reference itself, so it shows a
        // deletion that the shared pointer would not notice.
        const QPointer<QObject> watch(held.get());

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The text is completed with the case's expression. The function returns only the id, so
        // the script keeps no reference to the record and the collector is free to take its
        // wrapper.
        component.setData(QByteArray(R"(
            import QtQml
            QtObject {
                required property QtObject rows
                function peek() { return )") + expression.c_str() + " }\n}",
                          QUrl());
        std::unique_ptr<QObject> scene(
            component.createWithInitialProperties({{QStringLiteral("rows"), QVariant::fromValue<QObject *>(&model)}}));
        ASSERT_TRUE(scene) << component.errorString().toStdString();

        QVariant id;
        ASSERT_TRUE(QMetaObject::invokeMethod(scene.get(), "peek", Q_RETURN_ARG(QVariant, id)));
        EXPECT_EQ(id.toString().toStdString(), "a");
        // The collector deletes through deleteLater, and no event loop runs here. Sending the
        // deferred deletions by hand makes a wrong deletion happen before the check.
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Fatal on purpose, because the next check would read a destroyed object if the record
        // were gone.
        ASSERT_FALSE(watch.isNull());
        EXPECT_EQ(held->ControllerId().toStdString(), "a");
    }
}
