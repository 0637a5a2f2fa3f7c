// Every kind of row and member type that records can declare, on a record of the test's own: what
// goes on the wire, what notifies where, and the JSON form of the types no directory record has yet.

#include "model/base/BroadcastGroup.h"
#include "model/contracts/Codec.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Wavoret;

namespace {

// Declares one record with a row of each kind and checks it from three sides: the text the codec
// writes and reads back, the properties the meta-object lists, and the signals the setters raise.
// An untouched record must write kFresh, and so must one read from names it does not take from the
// wire. Level and level share one value but differ in what they notify and in whether they are
// written.
class SampleRecord : public Model::Record {
    Q_OBJECT
    WAVORET_RECORD(SampleRecord, Model::Record, "Wavoret.Tests",
        notifying_via(int, Level, 0, PropertyChangedForView),
        member(record(Wavoret::Types::Base::BroadcastGroup), group, {}),
        member(QDateTime, when, {}),
        member(qint64, bytes, 0),
        member(double, importance, 0.0),
        member(QVariant, store, {}),
        member(list(QString), names, {}),
        constant(int, revision, 0),
        offwire_twin(int, level, Level),
        presence(IsGroupPresent, group))

Q_SIGNALS:
    void PropertyChangedForView(const QString &name);
};

// The unset date is written as -62135596800000 ms, which is midnight UTC on 1 January of year 1.
const QByteArray kFresh =
    R"({"Level":0,"group":null,"when":"\/Date(-62135596800000)\/","bytes":0,"importance":0,"store":null,"names":null,)"
    R"("revision":0})";
// The offset +0200 comes from the 7200 seconds set below, while the milliseconds still count from
// the UTC epoch.
const QByteArray kFilled =
    R"({"Level":3,"group":{"TYPE":null,"itemID":9,"name":null,"navigationURL":null},)"
    R"("when":"\/Date(1700000000000+0200)\/","bytes":8589934592,"importance":0.25,"store":"app\/id",)"
    R"("names":["a",null],"revision":4})";

TEST(RecordKinds, WireFormOfEveryMemberType)
{
    EXPECT_EQ(Contracts::Write(SampleRecord()).value_or(""), kFresh);

    SampleRecord record;
    record.set_Level(3);
    record.set_group(std::make_shared<Types::Base::BroadcastGroup>());
    record.group()->set_itemID(9);
    record.set_when(QDateTime::fromMSecsSinceEpoch(1700000000000, QTimeZone(7200)));
    // The cast comes before the shift because 1 << 33 overflows a 32-bit int; the result,
    // 8589934592, proves the member keeps 64 bits.
    record.set_bytes(qint64(1) << 33);
    record.set_importance(0.25);
    record.set_store(QStringLiteral("app/id"));
    record.set_names(std::make_shared<QList<QString>>(QList<QString>{QStringLiteral("a"), QString()}));
    record.set_revision(4);
    EXPECT_EQ(Contracts::Write(record).value_or(""), kFilled);

    const auto read = Contracts::Read<SampleRecord>(kFilled);
    ASSERT_TRUE(read);
    EXPECT_EQ(Contracts::Write(*read.value).value_or(""), kFilled);
    EXPECT_EQ(read.value->bytes(), qint64(1) << 33);
    // The text holds only Level, so 3 here shows that level reads the same stored value.
    EXPECT_EQ(read.value->level(), 3);
}

TEST(RecordKinds, OffWireAndPresenceAreOnlyPropertiesAndAConstantIsReadOnlyToQml)
{
    const QMetaObject &meta = SampleRecord::staticMetaObject;
    const QMetaProperty revision = meta.property(meta.indexOfProperty("revision"));
    EXPECT_TRUE(revision.isConstant());
    EXPECT_FALSE(revision.isWritable());
    EXPECT_GE(meta.indexOfProperty("level"), 0);
    EXPECT_GE(meta.indexOfProperty("IsGroupPresent"), 0);
    // An invalid QMetaProperty is not writable either, so the index check before this one gives it
    // meaning.
    EXPECT_FALSE(meta.property(meta.indexOfProperty("IsGroupPresent")).isWritable());

    // an object with them reads as if they were unknown
    EXPECT_EQ(Contracts::Write(*Contracts::Read<SampleRecord>(R"({"level":5,"IsGroupPresent":true})").value), kFresh);

    SampleRecord record;
    EXPECT_FALSE(record.IsGroupPresent());
    record.set_group(std::make_shared<Types::Base::BroadcastGroup>());
    EXPECT_TRUE(record.IsGroupPresent());
    EXPECT_TRUE(record.property("IsGroupPresent").toBool());
}

TEST(RecordKinds, NotifyingThroughAnotherSignal)
{
    SampleRecord record;
    QSignalSpy common(&record, &Model::Record::PropertyChanged);
    QSignalSpy view(&record, &SampleRecord::PropertyChangedForView);
    QSignalSpy qml(&record, &SampleRecord::LevelChanged);

    // Storing through level is silent; only set_Level notifies, once by name through the record's
    // own signal and once through LevelChanged.
    record.set_level(1);
    record.set_Level(2);
    EXPECT_EQ(common.count(), 0);
    ASSERT_EQ(view.count(), 1);
    EXPECT_EQ(view[0][0].toString(), QStringLiteral("Level"));
    EXPECT_EQ(qml.count(), 1);
}

} // namespace

#include "RecordKindsTest.moc"
