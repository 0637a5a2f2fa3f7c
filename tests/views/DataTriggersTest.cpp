// The data triggers: active while the bound value equals the trigger's value, decided at every write
// of either and never before the first.

#include "views/triggers/datatriggers/BooleanDataTrigger.h"
#include "views/triggers/datatriggers/DownloaderStateDataTrigger.h"
#include "views/triggers/datatriggers/IntegerDataTrigger.h"
#include "views/triggers/datatriggers/PlaybackStateDataTrigger.h"
#include "views/triggers/datatriggers/RecordingStateDataTrigger.h"
#include "views/triggers/datatriggers/StringDataTrigger.h"
#include "views/triggers/datatriggers/UnitTypeTrigger.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Wavoret::Testing {
namespace {

using namespace Shared::CustomStateTriggers;
using Common::ShadowPlayerState;
using Shared::Views::Triggers::StateTriggerBase;

// Drives the trigger classes through two doors: the first test writes by property name through the
// meta-object, the other two call the typed setters, and all of them read the outcome from
// Active(). The first and last tests take a new trigger for each row, so their rows stand alone.
// The playback test keeps one trigger over all its steps, so there the order of the rows is part
// of what is checked.
TEST(DataTriggersTest, EachTriggerStartsInactiveAndMatchesItsDefaultOnceWritten)
{
    // What markup writes: the value through the property system, as QML does.
    const struct {
        const char *name;
        // The base type is returned so that one loop can hold triggers with unrelated value types;
        // it then reaches the values by property name only.
        std::function<std::unique_ptr<StateTriggerBase>()> create;
        // Must equal the TriggerValue a new trigger already holds, since the loop expects a match
        // before it has written any TriggerValue.
        QVariant defaultValue;
        QVariant otherValue;
    } rows[] = {
        {"boolean", [] { return std::make_unique<BooleanDataTrigger>(); }, false, true},
        {"integer", [] { return std::make_unique<IntegerDataTrigger>(); }, 0, 7},
        {"string", [] { return std::make_unique<StringDataTrigger>(); }, QStringLiteral("3"), QStringLiteral("4")},
        {"playback", [] { return std::make_unique<PlaybackStateDataTrigger>(); }, 200, 203},
        {"recording", [] { return std::make_unique<RecordingStateDataTrigger>(); }, 300, 304},
        {"downloader", [] { return std::make_unique<DownloaderStateDataTrigger>(); }, 400, 401},
        {"unit type", [] { return std::make_unique<UnitTypeTrigger>(); }, 0, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto trigger = row.create();
        EXPECT_FALSE(trigger->Active()) << "both values start equal, yet nothing was written";

        // The value does not change here, as both start equal. A setter that returned early on an
        // equal value would leave the trigger inactive and fail the next line.
        ASSERT_TRUE(trigger->setProperty("DataValue", row.defaultValue));
        EXPECT_TRUE(trigger->Active());
        ASSERT_TRUE(trigger->setProperty("DataValue", row.otherValue));
        EXPECT_FALSE(trigger->Active());
        // With the integer row, data 7 against trigger value 0 was inactive; moving the trigger
        // value to 7 must activate it without another write of the data.
        ASSERT_TRUE(trigger->setProperty("TriggerValue", row.otherValue));
        EXPECT_TRUE(trigger->Active());
    }
}

TEST(DataTriggersTest, APlaybackTriggerIsActiveExactlyWhileThePlayerStateIsItsOwn)
{
    PlaybackStateDataTrigger trigger;
    trigger.SetTriggerValue(ShadowPlayerState::PLAYING);
    const struct {
        ShadowPlayerState state;
        bool active;
    } steps[] = {
        {ShadowPlayerState::CONNECTING, false}, {ShadowPlayerState::BUFFERING, false}, {ShadowPlayerState::PLAYING, true},
        {ShadowPlayerState::PLAYING, true},     {ShadowPlayerState::PAUSED, false},    {ShadowPlayerState::STOPPED, false},
    };
    // PLAYING comes twice in a row: the repeated write must keep the trigger active and not toggle
    // it.
    for (const auto &step : steps) {
        trigger.SetDataValue(step.state);
        EXPECT_EQ(trigger.Active(), step.active) << static_cast<int>(step.state);
    }
}

TEST(DataTriggersTest, TextsCompareCaseAndAllAndAnAbsentTextEqualsOnlyAnAbsentOne)
{
    // QString() is null and QStringLiteral("") is empty but not null. QString's own == calls the
    // two equal, so the fourth row holds only if the trigger tells null from empty itself.
    const struct {
        QString data;
        QString trigger;
        bool active;
    } rows[] = {
        {QStringLiteral("Radio"), QStringLiteral("Radio"), true},
        {QStringLiteral("Radio"), QStringLiteral("radio"), false},
        {QString(), QString(), true},
        {QString(), QStringLiteral(""), false},
        {QStringLiteral(""), QStringLiteral(""), true},
    };
    for (const auto &row : rows) {
        StringDataTrigger trigger;
        trigger.SetTriggerValue(row.trigger);
        trigger.SetDataValue(row.data);
        EXPECT_EQ(trigger.Active(), row.active) << row.data.toStdString() << " / " << row.trigger.toStdString();
    }
}

} // namespace
} // namespace Wavoret::Testing
