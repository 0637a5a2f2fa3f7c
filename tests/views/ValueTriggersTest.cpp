// The value triggers that code may combine: comparisons of values of any kind, empty values, regular
// expressions, the window's minimum size and the composite of other triggers.

#include "model/enums/DirectoryEnums.h"
#include "views/triggers/valuetriggers/AdaptiveTrigger.h"
#include "views/triggers/valuetriggers/CompareStateTrigger.h"
#include "views/triggers/valuetriggers/CompositeStateTrigger.h"
#include "views/triggers/valuetriggers/IsFalseStateTrigger.h"
#include "views/triggers/valuetriggers/IsNullOrEmptyStateTrigger.h"
#include "views/triggers/valuetriggers/RegexStateTrigger.h"
#include "views/triggers/valuetriggers/ValueComparison.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QVariant>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using namespace Shared::CustomStateTriggers;
using Common::ShadowPlayerState;

// Holds the enum itself, not its number or name, so the rows below set a typed value against text
// and plain numbers.
const QVariant PLAYING = QVariant::fromValue(ShadowPlayerState::PLAYING);

TEST(ValueTriggersTest, ValuesOfDifferentKindsCompareInTheFirstOnesKind)
{
    // 5 against "7" is settled as numbers. Alphabetical order would put PLAYING before STOPPED and
    // PAUSED before PLAYING, so both GreaterThan rows fail if names are merely compared as text.
    const struct {
        QVariant value;
        QVariant compareTo;
        Comparison asked;
        // An order rather than a yes or no: asking for Equal on 5 and "7" still answers LessThan.
        // The question matters for two absent values, which are NotComparable when asked for
        // LessThan.
        Comparison answer;
    } rows[] = {
        {5, QStringLiteral("7"), Comparison::Equal, Comparison::LessThan},
        {QStringLiteral("7"), 5, Comparison::Equal, Comparison::GreaterThan},
        {2.5, QStringLiteral("2.5"), Comparison::LessThan, Comparison::Equal},
        {PLAYING, QStringLiteral("PLAYING"), Comparison::Equal, Comparison::Equal},
        {PLAYING, QStringLiteral("STOPPED"), Comparison::Equal, Comparison::GreaterThan},
        {QStringLiteral("PAUSED"), PLAYING, Comparison::Equal, Comparison::GreaterThan},
        {PLAYING, QStringLiteral("LOUD"), Comparison::Equal, Comparison::NotComparable},
        {5, QStringLiteral("seven"), Comparison::Equal, Comparison::NotComparable},
        {QVariant(), QVariant(), Comparison::Equal, Comparison::Equal},
        {QVariant(), QVariant(), Comparison::LessThan, Comparison::NotComparable},
        {5, QVariant(), Comparison::Equal, Comparison::NotComparable},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.value.toString().toStdString() << " / "
                                        << row.compareTo.toString().toStdString());
        EXPECT_EQ(CompareValues(row.value, row.compareTo, row.asked), row.answer);
    }

    // Active when the answer is the comparison that was set. It is active before the second text
    // arrives, so the last check also shows it falling back to inactive.
    CompareStateTrigger trigger;
    trigger.SetComparison(Comparison::LessThan);
    trigger.SetValue(5);
    trigger.SetCompareTo(QStringLiteral("7"));
    EXPECT_TRUE(trigger.Active());
    trigger.SetCompareTo(QStringLiteral("seven"));
    EXPECT_FALSE(trigger.Active()) << "what cannot be converted is no failure, only not comparable";
}

TEST(ValueTriggersTest, ValuesAreEqualWhenEitherConvertsToTheOther)
{
    // One direction of conversion is enough, so text and number match either way round. An absent
    // value equals another absent one, but neither 0 nor empty text.
    const struct {
        QVariant value;
        QVariant comparand;
        bool equal;
    } rows[] = {
        {5, QStringLiteral("5"), true},
        {QStringLiteral("5"), 5, true},
        {PLAYING, 203, true},
        {QStringLiteral("PLAYING"), PLAYING, true},
        {999, PLAYING, false},
        {QStringLiteral("Radio"), QStringLiteral("radio"), false},
        {QVariant(), QVariant(), true},
        {QVariant(), 0, false},
        {QStringLiteral(""), QVariant(), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.value.toString().toStdString() << " / "
                                        << row.comparand.toString().toStdString());
        EXPECT_EQ(ValuesEqual(row.value, row.comparand), row.equal);
    }
}

TEST(ValueTriggersTest, EmptyValuesAndTheCollectionThatIsTheValueNow)
{
    // A row below holds a bare pointer to this model, so the model has to outlive the table.
    QStringListModel empty;
    const struct {
        const char *name;
        QVariant value;
        bool empty;
    } rows[] = {
        {"absent", QVariant(), true},
        {"null object", QVariant::fromValue<QObject *>(nullptr), true},
        {"empty text", QStringLiteral(""), true},
        {"text", QStringLiteral(" "), false},
        {"empty list", QVariantList(), true},
        {"list", QVariantList{0}, false},
        {"empty text list", QStringList(), true},
        {"empty map", QVariantMap(), true},
        {"empty model", QVariant::fromValue<QObject *>(&empty), true},
        {"flag", true, false},
        {"zero", 0, false},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(IsNullOrEmptyStateTrigger::IsNullOrEmpty(row.value), row.empty) << row.name;
    }

    IsNullOrEmptyStateTrigger trigger;
    // Inactive until a value is set, although the table above counts an absent value as empty.
    EXPECT_FALSE(trigger.Active());
    QStringListModel stations;
    trigger.SetValue(QVariant::fromValue<QObject *>(&stations));
    EXPECT_TRUE(trigger.Active());
    // SetValue is not called again: the change inside the model has to turn the trigger by itself.
    stations.setStringList({QStringLiteral("Jazz")});
    EXPECT_FALSE(trigger.Active());
    trigger.SetValue(QStringLiteral(""));
    EXPECT_TRUE(trigger.Active());
    // Emptied and then filled: had the trigger still followed this model, the last change would
    // have made it inactive.
    stations.setStringList({});
    stations.setStringList({QStringLiteral("Blues")});
    EXPECT_TRUE(trigger.Active()) << "a collection that is no longer the value decides nothing";
}

TEST(ValueTriggersTest, AnAdaptiveTriggerAlwaysDecidesOnBothSidesOfItsWindow)
{
    QQuickWindow window;
    window.resize(800, 400);
    // The item is the trigger's one link to the window, and it belongs to the window's content
    // item.
    auto *trigger = new AdaptiveTrigger(new QQuickItem(window.contentItem()));
    trigger->SetMinWindowHeight(500);
    trigger->SetMinWindowWidth(700);
    EXPECT_FALSE(trigger->Active()) << "wide enough, but not high enough";
    // 600 now reaches the 500 asked for, and 800 already exceeds 700. Raising the minimum width to
    // 900 then breaks the other condition.
    window.setHeight(600);
    EXPECT_TRUE(trigger->Active());
    trigger->SetMinWindowWidth(900);
    EXPECT_FALSE(trigger->Active());
}

TEST(ValueTriggersTest, ARegularExpressionMatchesOnlyAPresentValueAndAValidExpression)
{
    // A null QString is an absent value and fails even ".*", while an empty but present one
    // matches it. An empty expression, which QRegularExpression itself would match anywhere,
    // leaves the trigger inactive, as does the unclosed group in "(FM".
    const struct {
        QString value;
        QString expression;
        QRegularExpression::PatternOptions options;
        bool active;
    } rows[] = {
        {QStringLiteral("Jazz FM"), QStringLiteral("fm$"), QRegularExpression::CaseInsensitiveOption, true},
        {QStringLiteral("Jazz FM"), QStringLiteral("fm$"), {}, false},
        {QString(), QStringLiteral(".*"), {}, false},
        {QStringLiteral(""), QStringLiteral(".*"), {}, true},
        {QStringLiteral("Jazz FM"), QStringLiteral(""), {}, false},
        {QStringLiteral("Jazz FM"), QStringLiteral("(FM"), {}, false},
    };
    for (const auto &row : rows) {
        RegexStateTrigger trigger;
        trigger.SetOptions(row.options);
        trigger.SetExpression(row.expression);
        trigger.SetValue(row.value);
        EXPECT_EQ(trigger.Active(), row.active) << row.value.toStdString() << " ~ " << row.expression.toStdString();
    }
}

TEST(ValueTriggersTest, ACompositeCombinesItsMembersByItsOperator)
{
    const struct {
        LogicalOperator op;
        // The answer without members, checked before any are added and again after the last has
        // gone. And is inactive here, unlike the usual reading of an empty conjunction as true.
        bool none;
        bool oneOfTwo;
        bool both;
    } rows[] = {
        {LogicalOperator::And, false, false, true},
        {LogicalOperator::Or, false, true, true},
        {LogicalOperator::OnlyOne, false, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.op));
        CompositeStateTrigger composite;
        composite.SetOperator(row.op);
        EXPECT_EQ(composite.Active(), row.none);

        IsFalseStateTrigger first;
        // On the heap because it is destroyed below while the composite still lives. Without a
        // value it counts as inactive, which lets OnlyOne be active with first alone.
        auto *second = new IsFalseStateTrigger;
        composite.SetStateTriggers({&first, second});
        first.SetValue(false);
        EXPECT_EQ(composite.Active(), row.oneOfTwo);
        second->SetValue(false);
        EXPECT_EQ(composite.Active(), row.both);

        // first turns inactive after leaving; if it still counted, And would be inactive here.
        composite.RemoveStateTrigger(&first);
        first.SetValue(true);
        EXPECT_TRUE(composite.Active()) << "one member left, and active";
        delete second;
        EXPECT_EQ(composite.Active(), row.none) << "a destroyed member leaves";
    }
}

} // namespace
} // namespace Wavoret::Testing
