/*
 * Coordinates what plays with what the header and the footer show, and routes button presses to
 * the radio unit. ActivateModule builds the player, the states and the unit, and must run before
 * the rest has any effect. Three view units carry the data: the playing one is the source, and
 * ShowHideFooter copies it to the header or the footer according to the page in front, then
 * updates icons and video elements. Commands from the pages, the lists and the system media
 * buttons end in the radio unit, while next and previous first ask the server for a station.
 */
#include "PlaybackControllerModule.h"

#include "PlayerComponent.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "viewmodels/FrameNavigatorViewModel.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"
#include "viewmodels/playback/PlaybackHelper.h"

#include "model/local/BroadcastLocalListItem.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/requests/CommonParameters.h"

namespace Wavoret::Shared::ViewModel::Modules::Playback {

using namespace Wavoret::Common;
using ViewModel::Playback::PlaybackHelper;
using Types::Base::BroadcastAnswer;
using Types::Local::BroadcastLocalSingleFileEntity;
using Types::Radio::BroadcastRadioSingleStationEntity;

namespace {

// Read afresh at each call, so a decision follows the page shown at that moment.
FrameName PageInFront()
{
    return Shared::Model::ActivePageKeeper::Instance().ActivePage();
}

// Through the navigation module's view models of its latest activation; none there gives an empty triple.
QCoro::Task<NavigationTriple> RadioItemNavigation(Navigation::NavigationControllerModule *navigationModule,
                                                  std::shared_ptr<Types::Radio::BroadcastRadioListItem> item,
                                                  QString resourceType, FrameName sourceFrame, bool makeAutoNavigation)
{
    // Looked up when the navigation is asked for and not when the callback is bound, so the
    // callback follows a later change of view models.
    const auto radio = navigationModule->RadioNavigation();
    if (!radio)
        co_return NavigationTriple{};
    const auto triple = co_await radio->RadioItemNavigation(std::move(item), std::move(resourceType), sourceFrame,
                                                            makeAutoNavigation);
    // A missing result becomes an empty triple, so callers have only the triple's contents to
    // test.
    co_return triple.value_or(NavigationTriple{});
}

// The strings are taken by value because the coroutine may suspend, and its frame must own them
// until it resumes.
QCoro::Task<NavigationTriple> SpawnViewExecute(Navigation::NavigationControllerModule *navigationModule,
                                               QString spawnFromResource, QString spawnToResource)
{
    const auto page = navigationModule->PageNavigation();
    if (!page)
        co_return NavigationTriple{};
    const auto triple = co_await page->SpawnViewExecute(std::move(spawnFromResource), std::move(spawnToResource));
    co_return triple.value_or(NavigationTriple{});
}

} // namespace

// Only stores the factories and the navigation callbacks. The player, the states and the unit stay
// null until ActivateModule, which is why the methods below test for them.
PlaybackControllerModule::PlaybackControllerModule(PlayerFactory createPlayer,
                                                   ViewModel::Playback::PlaybackNavigation navigation,
                                                   VideoElementsBox::ElementFactory createVideoElement)
    : createPlayer(std::move(createPlayer)), navigation(std::move(navigation)),
      createVideoElement(std::move(createVideoElement))
{
}

PlaybackControllerModule::~PlaybackControllerModule() = default;

// Announces one change twice: first by name through the general signal, then through the
// property's own signal, which the caller passes as a member pointer.
void PlaybackControllerModule::Raise(const char *name, void (PlaybackControllerModule::*changed)())
{
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
    Q_EMIT(this->*changed)();
}

// Can run again: each activation throws away the player, the unit and the states and builds new
// ones. The modules are kept as plain pointers that nothing here deletes, so they must outlive
// their use.
void PlaybackControllerModule::ActivateModule(Session::SessionControllerModule *session,
                                              Request::RequestControllerModule *request,
                                              Controller::ControllersOperationModule *controllers,
                                              FrameNavigatorViewModel *navigator,
                                              Navigation::NavigationControllerModule *navigationModule)
{
    frameNavigator = navigator;
    sessionController = session;
    requestController = request;
    controllersController = controllers;
    navigationController = navigationModule;
    // The units refer to the player and the states: they go first.
    radioPlayback.reset();
    // The old player goes before the new one is made, so two never exist side by side. Its signal
    // connections die with it, and the connects at the end do not pile up over activations.
    playerComponent.reset();
    // A factory given to the constructor wins. Without one the real player needs all three
    // modules, and if one is null there is no player at all.
    if (createPlayer)
        playerComponent = createPlayer();
    else if (session && request && controllers)
        playerComponent = std::make_unique<PlayerComponent>(*session, *request, *controllers);
    Raise("Player", &PlaybackControllerModule::PlayerChanged);
    resourcePlaybackType = {};
    playbackStates = std::make_unique<PlaybackStates>();
    Raise("States", &PlaybackControllerModule::StatesChanged);
    brimvaleUpdater = std::make_unique<ViewModel::Playback::BrimvaleUpdater>();
    Q_EMIT PropertyChanged(QStringLiteral("Brimvale"));
    videoElementsBox = std::make_unique<VideoElementsBox>(createVideoElement);
    Q_EMIT PropertyChanged(QStringLiteral("VideoBox"));
    // The defaults are filled into a copy. Written into the constructor's own set, they would look
    // like supplied callbacks at the next activation and keep pointing to the earlier navigation
    // module.
    boundNavigation = navigation;
    if (navigationModule && !boundNavigation.RadioItemNavigation)
        boundNavigation.RadioItemNavigation = [navigationModule](auto item, QString resourceType, FrameName sourceFrame,
                                                                 bool makeAutoNavigation) {
            return RadioItemNavigation(navigationModule, std::move(item), std::move(resourceType), sourceFrame,
                                       makeAutoNavigation);
        };
    if (navigationModule && !boundNavigation.SpawnViewExecute)
        boundNavigation.SpawnViewExecute = [navigationModule](QString spawnFrom, QString spawnTo) {
            return SpawnViewExecute(navigationModule, std::move(spawnFrom), std::move(spawnTo));
        };
    if (!boundNavigation.SetCovers)
        boundNavigation.SetCovers = [this](const QString &cover, const QString &logo) {
            // Goes through the member at each call, so the covers reach the updater of the current
            // activation.
            brimvaleUpdater->SetCovers(cover, logo);
        };
    // Without a player the radio unit stays null, and that null is what the button methods test
    // before they act. The states exist even so, and the footer logic still works.
    if (!playerComponent)
        return;
    radioPlayback = std::make_unique<RadioPlayback>(resourcePlaybackType, *playbackStates, sessionController,
                                                    boundNavigation, *playerComponent);
    // The handler's task is dropped on purpose: a QCoro task starts at once and runs on without
    // anyone holding it.
    connect(playerComponent.get(), &IPlayerComponent::OnSmtcButtonPressed, this,
            [this](PlaybackCommand button) { Player_OnSmtcButtonPressed(button); });
    connect(playerComponent.get(), &IPlayerComponent::OnMediaFilePlaybackEnded, this,
            [this] { Player_OnMediaFilePlaybackEnded(); });
}

void PlaybackControllerModule::SetUnitData(const std::shared_ptr<Types::Base::BroadcastSingleView> &singleView,
                                           UnitLocation unitLocation)
{
    // The cast gives null for a null view and for other kinds, and both are ignored.
    if (auto station = std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(singleView); station && radioPlayback)
        radioPlayback->SetUnitData(station, unitLocation);
    // episodes and local files go to their units once those are built
}

// False before the first activation too, so callers may ask at any time.
bool PlaybackControllerModule::IsActive() const
{
    return playbackStates && playbackStates->IsSomethingPlaying();
}

// Null when the playing unit holds something other than a station.
PlaybackControllerModule::RadioPlayback::Station PlaybackControllerModule::PlayingStation() const
{
    return std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(Playing().SingleView());
}

// On the radio page and the default pages, callers ask for the state alone when the target already
// has the playing item's uid; a different item needs the full copy.
void PlaybackControllerModule::CopyPlayingTo(ViewUnit &target, bool copyStateOnly)
{
    PlaybackHelper::CopyUnits(Playing(), target, UnitLocation::UNKNOWN, target.UnitLocation(), false, copyStateOnly);
}

// Needs the states to exist; ShowHideFooter tests them before it calls.
void PlaybackControllerModule::SetFooterVisible(bool visible)
{
    playbackStates->set_IsFooterVisible(visible);
}

void PlaybackControllerModule::SetCovers(const QString &cover, const QString &logo)
{
    if (boundNavigation.SetCovers)
        boundNavigation.SetCovers(cover, logo);
}

// The guiding rule is that the footer shows what plays unless the page's own header already shows
// it. To be called when the page in front or the playing item has changed, since nothing here
// watches for either.
void PlaybackControllerModule::ShowHideFooter()
{
    if (!playbackStates)
        return;
    const bool active = IsActive();
    // Worked out before the switch, because the branches below copy into the header or clear it.
    const bool sameAsHeader = active && Playing().ItemUid() == Header().ItemUid();
    switch (PageInFront()) {
    case FrameName::SINGLE_RADIO:
        // With station A playing, the page of A refreshes its header and hides the footer; the
        // page of B leaves its header alone and shows A in the footer.
        if (active && sameAsHeader) {
            CopyPlayingTo(Header(), true);
            SetFooterVisible(false);
        } else if (active) {
            CopyPlayingTo(Footer(), Playing().ItemUid() == Footer().ItemUid());
            SetFooterVisible(true);
        } else {
            SetFooterVisible(false);
        }
        break;
    case FrameName::SINGLE_LOCAL:
        if (active) {
            // One copy serves both cases: the header gets it when it shows the playing file,
            // otherwise the footer, and visibility is the exact opposite.
            CopyPlayingTo(sameAsHeader ? Header() : Footer(), false);
            SetFooterVisible(!sameAsHeader);
        } else {
            SetFooterVisible(false);
        }
        break;
    case FrameName::EPISODE:
        // Episodes are matched by the additional uid and not the item uid. The kind is tested
        // first, so a station playing over an episode page always gets the footer.
        if (!active || (playbackStates->IsEpisodePlaying() && PlaybackStates::AreUnitsEqualsByAdditionalUid(Playing(), Header()))) {
            SetFooterVisible(false);
        } else {
            CopyPlayingTo(Footer(), false);
            SetFooterVisible(true);
        }
        break;
    case FrameName::PODCAST:
        // The header unit is emptied on this page, so only the footer can carry what plays.
        PlaybackHelper::ClearUnit(Header());
        if (active)
            CopyPlayingTo(Footer(), false);
        SetFooterVisible(active);
        break;
    default:
        if (active) {
            // The copy comes before the covers are set, since they are read from the footer.
            CopyPlayingTo(Footer(), Playing().ItemUid() == Footer().ItemUid());
            SetFooterVisible(true);
            PlaybackHelper::ClearUnit(Header());
            SetCovers(Footer().CoverMain(), Footer().CoverAdditional());
        } else {
            // The playing unit is cleared only on these default pages; the station, local file and
            // episode pages leave it as it is when nothing plays.
            PlaybackHelper::ClearUnit(Playing());
            SetFooterVisible(false);
            SetCovers(QStringLiteral(""), QStringLiteral(""));
        }
        break;
    }
    // These three steps come last because they read the footer's visibility and the units that the
    // switch has just set.
    SetCoexistenceWithFooter(playbackStates->IsFooterVisible());
    SetCentrallPlayPauseStopIcons();
    ManageMediaPlayerElements();
}

void PlaybackControllerModule::SetCoexistenceWithFooter(bool coexistence)
{
    if (playbackStates)
        PlaybackHelper::SetCoexistenceWithFooter(*playbackStates, coexistence);
}

// The page decides which unit's icon is touched: header and footer on a station or local file
// page, only the header on an episode page, only the footer elsewhere. Unit contents must be up to
// date before the call.
void PlaybackControllerModule::SetCentrallPlayPauseStopIcons()
{
    if (!playbackStates)
        return;
    using enum PlaybackCentralIcon;
    ViewUnit &header = Header();
    ViewUnit &footer = Footer();
    const bool headerInProgress = header.UnitStatus()->IsPlayingInProgress();
    const bool footerInProgress = footer.UnitStatus()->IsPlayingInProgress();
    switch (PageInFront()) {
    case FrameName::SINGLE_RADIO:
    case FrameName::SINGLE_LOCAL:
        // While the header plays, the footer's icon is left untouched.
        if (headerInProgress) {
            header.set_CentralIcon(PAUSE);
        } else {
            header.set_CentralIcon(PLAY);
            // Beside an idle header a playing footer offers stop; on the default pages the same
            // footer offers pause.
            if (footerInProgress)
                footer.set_CentralIcon(STOP);
            // A stopped footer on the local file page keeps its icon.
            else if (PageInFront() == FrameName::SINGLE_RADIO)
                footer.set_CentralIcon(PLAY);
        }
        break;
    case FrameName::EPISODE: {
        const ViewUnit &playing = Playing();
        // The header's own status is not consulted. If episode X plays and the header shows
        // episode Y, the additional uids differ and the header gets the play icon.
        const bool episodeOfHeader = playing.UnitType() == UnitType::EPISODE &&
                                     playing.UnitStatus()->IsPlayingInProgress() &&
                                     playing.AdditionalUid() == header.AdditionalUid();
        header.set_CentralIcon(episodeOfHeader ? PAUSE : PLAY);
        break;
    }
    default:
        footer.set_CentralIcon(footerInProgress ? PAUSE : PLAY);
        break;
    }
    // Both flags are refreshed on every page, even when the switch changed the icon of only one
    // unit.
    playbackStates->set_IsHeaderContainsPlayingUnits(IsViewContainsPlayingUnit(Playing(), header));
    playbackStates->set_IsFooterContainsPlayingUnits(IsViewContainsPlayingUnit(Playing(), footer));
}

// The kind that plays chooses the uid to compare: the item uid for stations and local files, the
// additional uid for episodes. When nothing plays the answer is false, so two leftover units that
// happen to match do not count.
bool PlaybackControllerModule::IsViewContainsPlayingUnit(const ViewUnit &unit1, const ViewUnit &unit2) const
{
    if (!IsActive())
        return false;
    if (playbackStates->IsRadioPlaying() || playbackStates->IsLocalPlaying())
        return PlaybackStates::AreUnitsEqualsByItemUid(unit1, unit2);
    if (playbackStates->IsEpisodePlaying())
        return PlaybackStates::AreUnitsEqualsByAdditionalUid(unit1, unit2);
    return false;
}

void PlaybackControllerModule::ManageMediaPlayerElements()
{
    if (!playbackStates || !videoElementsBox)
        return;
    // Reads the footer's visibility, so a caller that changes it has to do so first.
    videoElementsBox->ManageMediaPlayerElements(IsActive(), Playing().MediaContentType(),
                                                playbackStates->IsFooterVisible(), PageInFront());
}

// Does nothing when something other than a station plays, so callers need no test of their own.
// The states need none either: the radio unit is created after them in ActivateModule and released
// before they are replaced.
QCoro::Task<> PlaybackControllerModule::StopPlayingStation()
{
    if (radioPlayback && playbackStates->IsRadioPlaying())
        co_await radioPlayback->StopPlayRadio(PlayingStation());
}

QCoro::Task<> PlaybackControllerModule::HeaderPlayPauseButtonClick()
{
    if (!radioPlayback)
        co_return;
    // The type of the unit in the header picks the branch, not the type of what plays.
    switch (Header().UnitType()) {
    case UnitType::RADIO:
        co_await radioPlayback->HeaderPlayPauseButtonClick();
        break;
    case UnitType::EPISODE:
    case UnitType::LOCAL:
        co_await StopPlayingStation();
        break;
    default:
        break;
    }
}

QCoro::Task<> PlaybackControllerModule::FooterPlayPauseStopButtonClick()
{
    if (radioPlayback && Footer().UnitType() == UnitType::RADIO)
        co_await radioPlayback->FooterPlayPauseStopButtonClick();
}

// The item is held by value so that it survives the waits. Playing one station stops the one
// before it, and pressing the playing station's own entry acts as a stop button.
QCoro::Task<> PlaybackControllerModule::ContextPlayPauseButtonClick(std::shared_ptr<Types::Base::BroadcastBaseItem> item)
{
    if (!radioPlayback || !item)
        co_return;
    if (auto radioItem = std::dynamic_pointer_cast<Types::Radio::BroadcastRadioListItem>(item)) {
        // Without a stream there is no uid to compare with the playing one.
        if (!radioItem->stream())
            co_return;
        // Decided before the stop, while the playing unit still tells what was on. With A playing,
        // a click on A stops it and leaves start false; a click on B keeps start true, so A stops
        // and then B plays.
        bool start = true;
        if (playbackStates->IsRadioPlaying()) {
            // The playing station's own entry stops it and starts nothing.
            start = !PlaybackStates::AreItemsUidEquals(Playing().ItemUid(), radioItem->stream()->streamUID());
            // Awaited, so the old station's stop has finished before a new one is started.
            co_await radioPlayback->ContextStopClick(PlayingStation());
        }
        if (start)
            co_await radioPlayback->ContextPlayClick(radioItem);
        co_return;
    }
    const bool otherKind = std::dynamic_pointer_cast<Types::Local::BroadcastLocalListItem>(item) ||
                           std::dynamic_pointer_cast<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(item);
    // An entry of another kind silences a running station.
    if (otherKind)
        co_await StopPlayingStation();
}

QCoro::Task<> PlaybackControllerModule::SmtcCommandButtonClick(PlaybackCommand button)
{
    if (!playbackStates)
        co_return;
    // The play/pause buttons of the units toggle; the desktop's buttons name the state they want. A
    // station cannot pause: pause and stop stop, taken only while something plays, play only while nothing does.
    const bool playing = Playing().UnitStatus()->IsPlayingInProgress();
    // PAUSE while something plays passes. PLAY while something plays gives false and the command
    // is dropped below, where the toggling button would have stopped the station.
    const bool playPause = button == PlaybackCommand::PLAY
                               ? !playing
                               : (button == PlaybackCommand::PAUSE || button == PlaybackCommand::STOP) && playing;
    const bool step = button == PlaybackCommand::NEXT || button == PlaybackCommand::PREV;
    if (!playPause && !step)
        co_return;
    // Means something only for a step; for play and pause it comes out as previous and is not
    // used.
    const RequestType direction = button == PlaybackCommand::NEXT ? RequestType::NAVIGATE_NEXT
                                                                  : RequestType::NAVIGATE_PREVIOUS;
    // Taken once, so the choice of unit and the arguments built from it agree.
    const bool footerVisible = playbackStates->IsFooterVisible();
    // The kind of resource last played decides which unit the system buttons act for. Activation
    // resets it.
    switch (resourcePlaybackType.PlaybackResourceType) {
    case Common::ResourceType::RADIO:
    case Common::ResourceType::EPISODE: {
        const bool radio = resourcePlaybackType.PlaybackResourceType == Common::ResourceType::RADIO;
        if (playPause)
            co_await HeaderPlayPauseButtonClick();
        else
            co_await NavigateNextPreviouse(direction, radio ? QStringLiteral("radio") : QStringLiteral("episode"), false,
                                           true, true);
        break;
    }
    case Common::ResourceType::FOOTER:
        if (playPause)
            co_await FooterPlayPauseStopButtonClick();
        else
            co_await NavigateNextPreviouse(direction, QStringLiteral("footer"), true, false, true);
        break;
    case Common::ResourceType::LOCAL:
        // A local file may be shown in its page's header or in the footer, and visibility tells
        // which. With the footer visible, a step is sent as called from the footer and not from a
        // play page; hidden, both flags are reversed.
        if (playPause && footerVisible)
            co_await FooterPlayPauseStopButtonClick();
        else if (playPause)
            co_await HeaderPlayPauseButtonClick();
        else
            co_await NavigateNextPreviouse(direction, QStringLiteral("local"), footerVisible, !footerVisible, true);
        break;
    case Common::ResourceType::UNKNOWN:
        break;
    }
}

// Asks the server for the neighbour of the item in the chosen unit and hands a station it returns
// to the radio unit. The resource name is passed on unchanged with the request.
QCoro::Task<> PlaybackControllerModule::NavigateNextPreviouse(RequestType navigationDirection, QString resource,
                                                              bool callFromFooter, bool currentPageIsPlayPage,
                                                              bool immediatelyStartToPlay)
{
    if (!radioPlayback || !requestController || !sessionController)
        co_return;
    const ViewUnit &unit = callFromFooter ? Footer() : Header();
    // Derived from the unit that was pressed, not from the one that plays, so the footer can step
    // through stations while the header shows something else.
    const BroadcastType broadcastType = PlaybackHelper::GetBroadcastType(unit);
    if (broadcastType != BroadcastType::RADIO && broadcastType != BroadcastType::EPISODE)
        co_return; // local files step through their list in their own unit, once it is built
    auto parameters = std::make_shared<Types::Requests::CommonParameters>();
    parameters->set_RequestType(navigationDirection);
    parameters->set_BroadcastType(broadcastType);
    parameters->set_Resource(resource);
    const auto answer = co_await requestController->SendCommonRequest(
        sessionController->DiscoveredServers(), sessionController->SessionData(), sessionController->GeoData(), parameters);
    // A request without an answer changes nothing, and what plays goes on.
    if (!answer)
        co_return;
    if (auto station = std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(answer->BroadcastSingleViewAnswer()))
        co_await radioPlayback->RadioNextPreviouse(station, currentPageIsPlayPage, immediatelyStartToPlay);
}

// Spares the item whose uid is given: with station A playing, a call for radio A does nothing and
// a call for radio B stops it. For a podcast the uid is compared with the additional uid instead.
// Other type strings stop nothing.
QCoro::Task<> PlaybackControllerModule::StopAllPlaybacks(QString itemUid, QString broadcastType)
{
    if (!IsActive())
        co_return;
    const bool otherStation = broadcastType == QLatin1String("radio") && Playing().ItemUid() != itemUid;
    const bool otherPodcast = broadcastType == QLatin1String("podcast") && Playing().AdditionalUid() != itemUid;
    if (otherStation || otherPodcast)
        co_await StopPlayingStation();
}

// Expects the position in seconds and spreads it to the units that show the playing item.
void PlaybackControllerModule::SynchroniseRemainingTime(int positionInSeconds)
{
    if (!playbackStates)
        return;
    ViewUnit &playing = Playing();
    // A station has no position to follow, so its ticks are ignored.
    const bool seekable = playing.UnitType() == UnitType::LOCAL || playing.UnitType() == UnitType::EPISODE;
    if (playing.IsClear() || !seekable || !playing.UnitStatus()->IsPlayingInProgress())
        return;
    playing.set_RemainingTime(positionInSeconds);
    // Header and footer hold their own copies and do not follow the playing unit by themselves.
    // One that shows another item must keep its own time.
    for (ViewUnit *unit : {&Header(), &Footer()}) {
        if (unit->ItemUid() == playing.ItemUid())
            unit->set_RemainingTime(positionInSeconds);
    }
}

// Flips the media player's own mute flag and leaves the volume alone, so unmuting brings back the
// same loudness.
void PlaybackControllerModule::MuteUnmutePlayback()
{
    if (playerComponent)
        playerComponent->SetPlayerMuted(!playerComponent->IsPlayerMuted());
}

// Opens the page of what the footer shows. All the pointers are tested up front, so a call before
// activation has no effect.
QCoro::Task<> PlaybackControllerModule::SpawnFromFooter(WavoretViewModel *wavoretViewModel, IFrame *frame)
{
    if (wavoretViewModel == nullptr || frame == nullptr || !playbackStates || frameNavigator == nullptr)
        co_return;
    switch (Footer().UnitType()) {
    case UnitType::RADIO: {
        if (!boundNavigation.SpawnViewExecute)
            co_return;
        NavigationTriple triple = co_await boundNavigation.SpawnViewExecute(QStringLiteral("footer"), QStringLiteral("radio"));
        // The answer is tested first because an empty triple has none. Without a station in it the
        // current page stays.
        if (triple.Answer && std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(triple.Answer->BroadcastSingleViewAnswer()))
            frameNavigator->NavigateTo(FrameName::SINGLE_RADIO, triple);
        break;
    }
    case UnitType::LOCAL: {
        const auto file = std::dynamic_pointer_cast<BroadcastLocalSingleFileEntity>(Footer().SingleView());
        if (!file)
            co_return;
        // The file is already in the footer, so no request is needed; it is wrapped in an answer
        // because the target page is handed its data in that form.
        auto answer = std::make_shared<BroadcastAnswer>();
        answer->set_BroadcastSingleViewAnswer(file);
        frameNavigator->NavigateTo(FrameName::SINGLE_LOCAL,
                                   NavigationTriple{wavoretViewModel, answer, QStringLiteral("SINGLE_LOCAL")});
        break;
    }
    default:
        // an episode opens its podcast's page through the episode navigation, once it is built
        break;
    }
}

QCoro::Task<> PlaybackControllerModule::Player_OnSmtcButtonPressed(PlaybackCommand button)
{
    co_await SmtcCommandButtonClick(button);
}

// Answers the end of a local file. The file is looked for in the header when its page is in front
// and in the footer otherwise, matching where ShowHideFooter puts it.
QCoro::Task<> PlaybackControllerModule::Player_OnMediaFilePlaybackEnded()
{
    if (!playbackStates || !playerComponent)
        co_return;
    const bool onPage = PageInFront() == FrameName::SINGLE_LOCAL;
    const ViewUnit &unit = onPage ? Header() : Footer();
    // The unit may hold another kind by now, or nothing, and then the event is ignored.
    if (!std::dynamic_pointer_cast<BroadcastLocalSingleFileEntity>(unit.SingleView()))
        co_return;
    // The player reports its repeat state as a plain int, hence the cast. The other repeat states
    // lead to no action here.
    if (playerComponent->RepeatState() == static_cast<int>(RepeatState::CURRENT)) {
        if (onPage)
            co_await HeaderPlayPauseButtonClick();
        else
            co_await FooterPlayPauseStopButtonClick();
    }
    // the next file of the list comes from the local unit, once it is built
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
