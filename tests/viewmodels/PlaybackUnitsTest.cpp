// The playback units' record: what each setter raises and in which order, emptying a unit and copying
// one into another, as the markup's bindings and triggers see them.

#include "viewmodels/playback/PlaybackHelper.h"
#include "viewmodels/playback/PlaybackStates.h"
#include "viewmodels/playback/ViewUnit.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::ViewModel::Playback::PlaybackHelper;
using Shared::ViewModel::Playback::PlaybackStates;
using Shared::ViewModel::Playback::ViewUnit;

// Listens to the unit and to its status at once and appends to a single list, so the order of
// changes across the two objects can be checked. Names from the status carry the prefix
// "UnitStatus." to keep them apart from the unit's own.
QStringList Raised(ViewUnit &unit, const std::function<void()> &action)
{
    QStringList names;
    auto connection = QObject::connect(&unit, &ViewUnit::PropertyChanged, [&](const QString &name) { names << name; });
    // Connects to the status object the unit holds at this moment. If an action replaced that
    // object, changes on the new one would not be recorded.
    auto statusConnection = QObject::connect(unit.UnitStatus().get(), &ViewUnit::ControllerStatus::PropertyChanged,
                                             [&](const QString &name) { names << QStringLiteral("UnitStatus.") + name; });
    action();
    // Both lambdas refer to the local list, so both have to be disconnected before it goes out of
    // scope; the unit is used again afterwards.
    QObject::disconnect(connection);
    QObject::disconnect(statusConnection);
    return names;
}

// Gives the unit values that differ from those of a new one, for example 7 against -1 for ItemId
// and 300 against -1 for EstimatedTime, so that clearing and copying leave a visible trace. It
// also sets values that clearing must keep, such as UnitDetail4, the pin and PlayerStateText.
void Fill(ViewUnit &unit, UnitType type, const QString &uid)
{
    unit.set_IsClear(false);
    unit.set_UnitType(type);
    unit.set_MediaContentType(MediaType::AUDIO);
    unit.set_ItemUid(uid);
    unit.set_ArtistUid(QStringLiteral("artist"));
    unit.set_AdditionalUid(QStringLiteral("podcast-") + uid);
    unit.set_ItemId(7);
    unit.SetImages(QStringLiteral("cover-") + uid, QStringLiteral("logo-") + uid);
    unit.set_UnitDetail1(QStringLiteral("name-") + uid);
    unit.set_UnitDetail2(QStringLiteral("genres"));
    unit.set_UnitDetail3(QStringLiteral("artist - title"));
    unit.set_UnitDetail4(QStringLiteral("fourth"));
    unit.set_RemainingTime(42);
    unit.set_EstimatedTime(300);
    unit.set_IsPreviousEnabled(true);
    unit.set_IsNextEnabled(true);
    unit.set_IsFavorite(1);
    unit.set_IsBlacklisted(1);
    unit.set_IsPinned(1);
    unit.set_SingleView(std::make_shared<Types::Base::BroadcastSingleView>());
    auto &status = *unit.UnitStatus();
    status.set_ControllerId(uid);
    status.set_ControllerType(ControllerType::RADIO);
    status.set_ControllerStateIndex(ControllerState::STARTED);
    status.set_PlayerStateIndex(ShadowPlayerState::PLAYING);
    status.set_RecorderStateIndex(ShadowRecorderState::RECORDING);
    status.set_DownloaderStateIndex(ShadowDownloaderState::DOWNLOADING);
    status.set_PlayerStateText(QStringLiteral("Playing"));
}

// The pin and the favourite start at -1, which is neither off nor on, while the ban starts at 0.
// The silent cases in the next test rely on these starting values.
TEST(ViewUnitTest, ANewUnitIsClearWithTheMarksNotReceived)
{
    ViewUnit unit(UnitLocation::FOOTER);
    EXPECT_TRUE(unit.IsClear());
    EXPECT_EQ(unit.UnitLocation(), UnitLocation::FOOTER);
    EXPECT_EQ(unit.ItemId(), -1);
    EXPECT_EQ(unit.EstimatedTime(), -1);
    EXPECT_EQ(unit.IsPinned(), -1);
    EXPECT_EQ(unit.IsFavorite(), -1);
    EXPECT_EQ(unit.IsBlacklisted(), 0);
    EXPECT_TRUE(unit.IsCentralEnabled());
    EXPECT_EQ(unit.CentralIcon(), PlaybackCentralIcon::PLAY);
    EXPECT_EQ(unit.CentralIconStateIndex(), 0);
    EXPECT_EQ(unit.UnitStatus()->PlayerStateIndex(), ShadowPlayerState::STOPPED);
}

// Shows that the setters follow different rules: text such as ItemUid is raised even when
// unchanged, while the favourite, pin and ban are raised only on a real change. For the icon and
// the media type, the derived number is raised before the value itself.
TEST(ViewUnitTest, SettersRaiseInTheOrderTheMarkupNeeds)
{
    // In the image cases, both covers are raised on each SetImages call. UnitImage stays silent
    // when a non-empty main image is set again, as with "m" followed by "m" and "l", but it is
    // raised for an empty main image even though that was empty before.
    const struct {
        const char *what;
        std::function<void(ViewUnit &)> prepare;
        std::function<void(ViewUnit &)> action;
        QStringList expected;
    } cases[] = {
        {"icon: the number first", {}, [](ViewUnit &u) { u.set_CentralIcon(PlaybackCentralIcon::STOP); },
         {"CentralIconStateIndex", "CentralIcon"}},
        {"media type: the number first", {}, [](ViewUnit &u) { u.set_MediaContentType(MediaType::VIDEO); },
         {"MediaTypeNumberPresentation", "MediaContentType"}},
        {"unchanged text still raises", [](ViewUnit &u) { u.set_ItemUid(QStringLiteral("a")); },
         [](ViewUnit &u) { u.set_ItemUid(QStringLiteral("a")); }, {"ItemUid"}},
        {"unchanged favourite is silent", {}, [](ViewUnit &u) { u.set_IsFavorite(-1); }, {}},
        {"changed favourite raises", {}, [](ViewUnit &u) { u.set_IsFavorite(1); }, {"IsFavorite"}},
        {"unchanged pin is silent", {}, [](ViewUnit &u) { u.set_IsPinned(-1); }, {}},
        {"unchanged ban is silent", {}, [](ViewUnit &u) { u.set_IsBlacklisted(0); }, {}},
        {"empty images raise the image", {}, [](ViewUnit &u) { u.SetImages({}, {}); },
         {"CoverMain", "CoverAdditional", "UnitImage"}},
        {"same main image: no image change", [](ViewUnit &u) { u.SetImages(QStringLiteral("m"), {}); },
         [](ViewUnit &u) { u.SetImages(QStringLiteral("m"), QStringLiteral("l")); }, {"CoverMain", "CoverAdditional"}},
        {"logo when there is no cover", {}, [](ViewUnit &u) { u.SetImages({}, QStringLiteral("l")); },
         {"CoverMain", "CoverAdditional", "UnitImage"}},
    };
    for (const auto &c : cases) {
        ViewUnit unit;
        // An empty prepare means the case starts from a new unit. The check is needed because
        // calling an empty std::function throws.
        if (c.prepare)
            c.prepare(unit);
        EXPECT_EQ(Raised(unit, [&] { c.action(unit); }), c.expected) << c.what;
    }
    ViewUnit unit;
    unit.set_MediaContentType(MediaType::VIDEO);
    unit.set_CentralIcon(PlaybackCentralIcon::PAUSE);
    // Checks the values behind the names: VIDEO gives 2 and PAUSE gives 3.
    EXPECT_EQ(unit.MediaTypeNumberPresentation(), 2);
    EXPECT_EQ(unit.CentralIconStateIndex(), 3);
    unit.SetImages({}, QStringLiteral("logo"));
    // With an empty main cover, the shown image falls back to the additional one.
    EXPECT_EQ(unit.UnitImage(), QStringLiteral("logo"));
}

// Fixes the exact order in which clearing raises its changes, then checks what is emptied and what
// stays. Moving a line in ClearUnit makes this test fail even if the final values are the same.
TEST(PlaybackHelperTest, ClearUnitEmptiesInItsOrderAndKeepsWhatIsNotItems)
{
    ViewUnit unit(UnitLocation::HEADER);
    Fill(unit, UnitType::RADIO, QStringLiteral("s1"));
    // Keeps the status pointer to prove later that clearing empties this object in place and
    // doesn't replace it, so bindings and connections to it stay valid.
    const auto status = unit.UnitStatus();
    // IsClear comes last, so whoever reacts to it finds the other values already emptied. The
    // status's ControllerId is emptied too, yet no name for it appears in the list.
    const QStringList expected{
        "UnitType", "MediaTypeNumberPresentation", "MediaContentType", "ItemUid", "ArtistUid", "AdditionalUid", "ItemId",
        "UnitStatus.MediaType", "CoverMain", "CoverAdditional", "UnitImage", "RemainingTime", "EstimatedTime",
        "UnitDetail1", "UnitDetail2", "UnitDetail3", "IsPreviousEnabled", "IsNextEnabled", "IsFavorite", "IsBlacklisted",
        "UnitStatus.ControllerType", "UnitStatus.ControllerStateIndex", "UnitStatus.PlayerStateIndex",
        "UnitStatus.RecorderStateIndex", "UnitStatus.DownloaderStateIndex", "SingleView", "IsClear"};
    EXPECT_EQ(Raised(unit, [&] { PlaybackHelper::ClearUnit(unit); }), expected);

    EXPECT_TRUE(unit.IsClear());
    EXPECT_EQ(unit.UnitStatus(), status);
    // The fourth detail and the pin survive clearing, as does the status's PlayerStateText below.
    EXPECT_EQ(unit.UnitDetail4(), QStringLiteral("fourth"));
    EXPECT_EQ(unit.IsPinned(), 1);
    EXPECT_EQ(unit.ItemId(), -1);
    EXPECT_EQ(status->ControllerId(), QString());
    EXPECT_EQ(status->ControllerStateIndex(), ControllerState::STOPPED);
    EXPECT_EQ(status->PlayerStateIndex(), ShadowPlayerState::STOPPED);
    EXPECT_EQ(status->RecorderStateIndex(), ShadowRecorderState::STOPPED);
    EXPECT_EQ(status->DownloaderStateIndex(), ShadowDownloaderState::INACTIVE);
    EXPECT_EQ(status->PlayerStateText(), QStringLiteral("Playing"));
    // SingleView is raised while clearing but must not end up null, so code that reads it from a
    // clear unit still gets an object.
    ASSERT_TRUE(unit.SingleView());

    // Marks that are already cleared stay silent.
    const QStringList again = Raised(unit, [&] { PlaybackHelper::ClearUnit(unit); });
    EXPECT_FALSE(again.contains(QStringLiteral("IsFavorite")));
    EXPECT_FALSE(again.contains(QStringLiteral("IsBlacklisted")));
}

// Separates what is copied in all cases, such as the player state and the times, from the texts,
// image and single view, which a state-only copy leaves out.
TEST(PlaybackHelperTest, CopyUnitsByWhatIsCopiedAndWhere)
{
    // The last two columns are the expectations. Fill enables both step buttons on the source, and
    // they arrive enabled except for an episode copied into the footer, where they end up off even
    // in a state-only copy.
    const struct {
        const char *what;
        UnitType sourceType;
        UnitLocation locationTo;
        bool stateOnly;
        bool clearOrigin;
        bool textsCopied;
        bool stepsEnabled;
    } cases[] = {
        {"station into playing", UnitType::RADIO, UnitLocation::PLAYING, false, false, true, true},
        {"station into footer", UnitType::RADIO, UnitLocation::FOOTER, false, false, true, true},
        {"local file into footer", UnitType::LOCAL, UnitLocation::FOOTER, false, false, true, true},
        {"episode into footer", UnitType::EPISODE, UnitLocation::FOOTER, false, false, true, false},
        {"episode into header", UnitType::EPISODE, UnitLocation::HEADER, false, false, true, true},
        {"state only", UnitType::RADIO, UnitLocation::HEADER, true, false, false, true},
        {"state only, episode into footer", UnitType::EPISODE, UnitLocation::FOOTER, true, false, false, false},
        {"moving clears the source", UnitType::RADIO, UnitLocation::FOOTER, false, true, true, true},
    };
    for (const auto &c : cases) {
        ViewUnit source(UnitLocation::PLAYING);
        ViewUnit target(c.locationTo);
        Fill(source, c.sourceType, QStringLiteral("src"));
        // Gives the target a text and an icon of its own, so the test can see whether the copy
        // overwrote them: the text may be replaced, the STOP icon may not.
        target.set_UnitDetail1(QStringLiteral("target text"));
        target.set_CentralIcon(PlaybackCentralIcon::STOP);
        // Taken before the copy, because clearing the source raises SingleView and may change what
        // it holds. Comparing the pointers shows that the target shares the source's view.
        const auto sourceView = source.SingleView();

        PlaybackHelper::CopyUnits(source, target, UnitLocation::UNKNOWN, c.locationTo, c.clearOrigin, c.stateOnly);

        EXPECT_EQ(target.UnitDetail1(), c.textsCopied ? QStringLiteral("name-src") : QStringLiteral("target text")) << c.what;
        EXPECT_EQ(target.ItemUid(), c.textsCopied ? QStringLiteral("src") : QString()) << c.what;
        EXPECT_EQ(target.SingleView() == sourceView, c.textsCopied) << c.what;
        EXPECT_EQ(target.UnitImage(), c.textsCopied ? QStringLiteral("cover-src") : QString()) << c.what;
        EXPECT_EQ(target.IsPreviousEnabled(), c.stepsEnabled) << c.what;
        EXPECT_EQ(target.IsNextEnabled(), c.stepsEnabled) << c.what;
        // In the moving case the source is cleared by the same call, so finding PLAYING here also
        // shows that the state was copied before the source was emptied.
        EXPECT_EQ(target.UnitStatus()->PlayerStateIndex(), ShadowPlayerState::PLAYING) << c.what;
        EXPECT_EQ(target.UnitStatus()->RecorderStateIndex(), ShadowRecorderState::RECORDING) << c.what;
        EXPECT_EQ(target.UnitStatus()->ControllerId(), QStringLiteral("src")) << c.what;
        EXPECT_EQ(target.RemainingTime(), 42) << c.what;
        EXPECT_EQ(target.EstimatedTime(), 300) << c.what;
        // never copied
        EXPECT_EQ(target.UnitDetail4(), QString()) << c.what;
        EXPECT_EQ(target.IsPinned(), -1) << c.what;
        EXPECT_EQ(target.CentralIcon(), PlaybackCentralIcon::STOP) << c.what;
        EXPECT_EQ(target.UnitStatus()->PlayerStateText(), QString()) << c.what;
        EXPECT_EQ(target.UnitStatus()->AdditionalId(), QString()) << c.what;
        EXPECT_EQ(source.IsClear(), c.clearOrigin) << c.what;
    }
}

// A unit counts as playing only if it isn't clear and its player state is in progress; the test
// adds these one by one and then pauses.
TEST(PlaybackStatesTest, OnlyAFilledUnitInProgressPlays)
{
    PlaybackStates states;
    ViewUnit &playing = *states.PlayingUnit();
    playing.UnitStatus()->set_PlayerStateIndex(ShadowPlayerState::PLAYING);
    EXPECT_FALSE(states.IsSomethingPlaying()) << "a clear unit whose status still says playing";
    playing.set_IsClear(false);
    playing.set_UnitType(UnitType::RADIO);
    EXPECT_TRUE(states.IsRadioPlaying());
    EXPECT_FALSE(states.IsEpisodePlaying());
    playing.UnitStatus()->set_PlayerStateIndex(ShadowPlayerState::PAUSED);
    EXPECT_FALSE(states.IsSomethingPlaying()) << "paused";
    // Two null uids don't count as equal, so two units without an item aren't taken for the same
    // one.
    EXPECT_FALSE(PlaybackStates::AreItemsUidEquals(QString(), QString()));
    EXPECT_TRUE(PlaybackStates::AreItemsUidEquals(QStringLiteral("a"), QStringLiteral("a")));
}

} // namespace
} // namespace Wavoret::Testing
