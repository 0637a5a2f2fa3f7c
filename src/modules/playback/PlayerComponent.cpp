/*
 * Starts and stops stations, episodes and local files on the process's shared QMediaPlayer, and
 * carries the player's signals back into bindable properties and the playing controller's state.
 * SwitchThePlayback takes a process-wide lock and runs either Play, which pauses the player and
 * hands over to the start method of the item's kind, or StopThePlayback. A start method first
 * stops what played, then takes a controller from the registry, marks it as playing and gives the
 * player its source. That mark ties the parts together: the player handlers look it up to know
 * whose state to change, and clearing it ends a station start still under way. Service reports and
 * media control updates run as pool tasks, so playback does not wait for them.
 */
#include "PlayerComponent.h"

#include "PlayerKeeper.h"
#include "mediastreams/MediaStreamFactory.h"
#include "smtc/CustomSmtcWorker.h"

#include "common/AsyncLock.h"
#include "common/FolderWorker.h"
#include "common/PoolWork.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/ApplicationSettings.h"
#include "engine/controller/EpisodeController.h"
#include "engine/controller/LocalController.h"
#include "engine/controller/StreamController.h"
#include "engine/state/ControllerStatusUpdater.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"

#include <QCoroTimer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Wavoret::Shared::ViewModel::Modules::Playback {

using namespace Wavoret::Common;
using Platform::SystemMediaTransportControls;
using StreamController = Wavoret::Controller::Stream::StreamController;

namespace {

// how often a starting station is checked for its pre-buffer
constexpr std::chrono::milliseconds PRE_BUFFER_CHECK_INTERVAL{20};

// Switches never overlap, whichever component asks.
AsyncLock &SwitchLock()
{
    // Built on first use and shared by the whole process, because the player behind the components
    // is shared too; a lock per component would let two of them switch it at once.
    static AsyncLock lock;
    return lock;
}

void Log(const QString &shortText, const QString &fullText)
{
    Logs::ImprovedLogger::Instance().AddToLog({shortText, fullText});
}

// Buttons without a case here become UNKNOWN, so the signal is still emitted and its receiver
// decides what to do with it.
PlaybackCommand CommandOf(SystemMediaTransportControls::Button button)
{
    switch (button) {
    case SystemMediaTransportControls::Button::Play:
        return PlaybackCommand::PLAY;
    case SystemMediaTransportControls::Button::Pause:
        return PlaybackCommand::PAUSE;
    case SystemMediaTransportControls::Button::Stop:
        return PlaybackCommand::STOP;
    case SystemMediaTransportControls::Button::Next:
        return PlaybackCommand::NEXT;
    case SystemMediaTransportControls::Button::Previous:
        return PlaybackCommand::PREV;
    }
    return PlaybackCommand::UNKNOWN;
}

} // namespace

// The three modules are kept as references and must outlive the component. The player belongs to
// PlayerKeeper, so its connections are collected in playerConnections for the destructor to cut.
PlayerComponent::PlayerComponent(Session::SessionControllerModule &sessionController,
                                 Request::RequestControllerModule &requestController,
                                 Controller::ControllersOperationModule &controllersModule, QObject *parent)
    : sessionController(sessionController)
    , requestController(requestController)
    , controllersModule(controllersModule)
    , currentPlayer(PlayerKeeper::Instance().Player())
    , smtcInfo(std::make_shared<CustomSmtcInfo>())
    , preBufferBytes(MediaStreams::MediaStream::PREBUFFER_BYTES)
{
    setParent(parent);
    playerConnections << connect(currentPlayer, &QMediaPlayer::mediaStatusChanged, this,
                                 &PlayerComponent::Player_MediaStatusChanged)
                      // a source is buffered while paused, before play(): the start shows the state then
                      << connect(currentPlayer, &QMediaPlayer::playbackStateChanged, this,
                                 [this](QMediaPlayer::PlaybackState state) {
                                     if (state == QMediaPlayer::PlayingState)
                                         Player_MediaStatusChanged(currentPlayer->mediaStatus());
                                 })
                      << connect(currentPlayer, &QMediaPlayer::positionChanged, this,
                                 &PlayerComponent::Player_PositionChanged)
                      << connect(currentPlayer, &QMediaPlayer::durationChanged, this,
                                 &PlayerComponent::Player_DurationChanged)
                      << connect(currentPlayer, &QMediaPlayer::errorOccurred, this,
                                 [this] { CurrentPlayer_MediaFailed(); });
    // A missing or non-numeric setting leaves ok false and the volume starts at 100.
    bool ok = false;
    const double stored = Settings::ApplicationSettings::VolumeValue().toDouble(&ok);
    set_Volume(ok ? stored : 100.0);
    InitializeSystemMediaTransportControls();
}

// The connections are cut before the source is released: clearing the source makes the player emit
// status changes, which would otherwise reach a component that is being taken apart. Waiting for
// QObject's own cleanup would be too late, since the members are gone by then.
PlayerComponent::~PlayerComponent()
{
    for (const auto &connection : std::as_const(playerConnections)) {
        disconnect(connection);
    }
    ReleaseStationSource();
}

void PlayerComponent::InitializeSystemMediaTransportControls()
{
    auto &smtc = SystemMediaTransportControls::Instance();
    smtc.set_IsEnabled(true);
    smtc.set_IsPauseEnabled(true);
    smtc.set_IsPlayEnabled(true);
    smtc.set_IsPreviousEnabled(true);
    smtc.set_IsNextEnabled(true);
    // Must exist before the first switch, because UpdateSmtcInBackground hands this pointer to a
    // task that calls it without a check.
    smtcWorker = std::make_shared<SMTC::CustomSmtcWorker>(smtc, smtcInfo);
    connect(&smtc, &SystemMediaTransportControls::ButtonPressed, this,
            [this](SystemMediaTransportControls::Button button) { emit OnSmtcButtonPressed(CommandOf(button)); });
}

// The guard is held across the awaits, so a second request waits until the first has fully
// started, failed or stopped. The items are taken by value because the coroutine may be suspended
// long after the caller's own variables are gone. Commands other than PLAY and STOP change
// nothing.
QCoro::Task<> PlayerComponent::SwitchThePlayback(PlaybackType playbackType, PlaybackCommand playbackCommand,
                                                 Station singleStationView, Episode episodeDownloadData,
                                                 LocalFile singleFileEntity)
{
    auto guard = co_await SwitchLock().Lock();
    switch (playbackCommand) {
    case PlaybackCommand::PLAY: {
        // a start that failed must not tell the controls it plays
        const bool started = co_await Play(playbackType, singleStationView, episodeDownloadData, singleFileEntity);
        UpdateSmtcInBackground(started ? MediaPlaybackStatus::Playing : MediaPlaybackStatus::Stopped);
        break;
    }
    case PlaybackCommand::STOP:
        co_await StopThePlayback();
        UpdateSmtcInBackground(MediaPlaybackStatus::Stopped);
        break;
    default:
        break;
    }
}

void PlayerComponent::UpdateSmtcInBackground(MediaPlaybackStatus status)
{
    // Captures the shared pointers and the status instead of the component, so the task can finish
    // after the component is gone.
    auto update = [worker = smtcWorker, info = smtcInfo, status]() -> QCoro::Task<> {
        co_await worker->UpdateSMTC(info, status);
    };
    PoolWork::StartTask(QStringLiteral("PlayerComponent : UpdateSMTC"), std::move(update));
}

// Looks only at the item that belongs to playbackType; the others may be null. The media control
// info is filled after the attempt whether or not it succeeded, and before SwitchThePlayback sends
// the status that goes with it. An unknown type yields false, but the player has already been
// paused by then.
QCoro::Task<bool> PlayerComponent::Play(PlaybackType playbackType, Station singleStationView,
                                        Episode episodeDownloadData, LocalFile singleFileEntity)
{
    StopMediaPlayer();
    bool started = false;
    switch (playbackType) {
    case PlaybackType::RADIO:
        started = co_await PlayRadioItem(singleStationView);
        smtcInfo->FillCustomRadioSMTC(singleStationView);
        break;
    case PlaybackType::EPISODE:
        started = co_await PlayEpisodeItem(episodeDownloadData);
        smtcInfo->FillCustomEpisodeSMTC(episodeDownloadData);
        break;
    case PlaybackType::LOCAL:
        started = co_await PlayLocalItem(singleFileEntity);
        smtcInfo->FillCustomLocalSMTC(singleFileEntity);
        break;
    default:
        break;
    }
    co_return started;
}

// Pauses instead of unloading: the source stays set until ReleaseStationSource or a new source
// replaces it. It changes the published state, while the controllers' own states are left to
// LazyStop and the start methods.
void PlayerComponent::StopMediaPlayer()
{
    set_CurrentPlaybackState(ShadowPlayerState::STOPPED);
    currentPlayer->pause();
}

// Shows the change first and does the slow work after: the old station turns STOPPED and the new
// one CONNECTING before anything is awaited. Then it stops the old item, connects the controller,
// sets the source, waits for the pre-buffer and plays. Each failure after CONNECTING was shown
// goes through FailedStationStart and LazyStop, so neither the shown state nor a half-started
// controller is left behind.
QCoro::Task<bool> PlayerComponent::PlayRadioItem(Station singleStationView)
{
    if (!singleStationView || !singleStationView->data() || !singleStationView->data()->stream()) {
        co_return false;
    }
    const QString streamUid = singleStationView->data()->stream()->streamUID();
    SetTempStopPlaybackState();
    std::shared_ptr<ControllerStatus> shownStatus = SetTempPlayPlaybackState(streamUid, QString(), ControllerType::RADIO);
    // Null here means the registry already holds a controller for this stream, so its own status
    // record is the one on show and the one a failure has to put back.
    if (!shownStatus) {
        if (const auto existing = controllersModule.GetControllerByControllerId(streamUid)) {
            shownStatus = existing->StateOperator()->Status();
        }
    }
    co_await StopThePlayback();
    std::shared_ptr<StreamController> controller;
    try {
        controller = co_await controllersModule.GetStreamControllerForUsing(singleStationView, true, shownStatus);
    } catch (...) {
        controller = nullptr;
    }
    // A thrown connection error arrives here as a null controller and shares the path of one that
    // did not reach STARTED; LazyStop accepts null.
    if (!controller || controller->Status() != ControllerState::STARTED) {
        FailedStationStart(shownStatus, *singleStationView->data()->stream(),
                           QStringLiteral("the station could not be connected"));
        co_await LazyStop(controller);
        co_return false;
    }
    // Has to be set before the wait below: WaitForPreBuffer gives up as soon as this mark is
    // cleared, which is how a stop ends a start under way. The player's handlers also need it to
    // find this controller.
    controller->set_IsPlayingController(true);
    auto *reader = controller->Reader();
    stationSource = MediaStreams::MediaStreamFactory::GetMediaStreamByStreamType(reader);
    if (!stationSource) {
        FailedStationStart(controller->StateOperator()->Status(), *singleStationView->data()->stream(),
                           QStringLiteral("the station's stream type cannot be played"));
        co_await LazyStop(controller);
        co_return false;
    }
    // The threshold is set before the channel starts, so it is in force when the first data comes
    // in.
    stationSource->SetPreBufferBytes(preBufferBytes);
    reader->PlayerChannel()->StartStreamChannel();
    SetAudioCategoryDueMediaType(QStringLiteral("audio"));
    // A live station has no running time to show, so Player_PositionChanged drops the player's
    // positions while this is false.
    isTimeMustBeCount = false;
    // the backend takes a device only together with a name
    currentPlayer->setSourceDevice(stationSource->MediaSource(), QUrl(QStringLiteral("stream:") + streamUid));
    // The station is reached; until enough of it has come, the start is still under way.
    controller->StateOperator()->SetPlayerStatus(ShadowPlayerState::BUFFERING, true);
    if (!co_await WaitForPreBuffer(controller)) {
        FailedStationStart(controller->StateOperator()->Status(), *singleStationView->data()->stream(),
                           QStringLiteral("the station sent too little to start"));
        co_await LazyStop(controller);
        co_return false;
    }
    // Playing begins only now that the pre-buffer is full. The resulting change to PlayingState
    // makes the handler read the media status again, and that is what turns the shown state to
    // PLAYING.
    currentPlayer->play();
    UpdatePlaybackStateInDifferentThread(controller->ControllerId(), BroadcastType::RADIO, QStringLiteral("play"));
    co_return true;
}

// Polls every 20 ms until the source has its pre-buffer, so the default limit of 15000 ms allows
// about 750 checks. It ends early with false when the controller leaves STARTED or loses its
// playing mark. The buffer is tested before the deadline, so a source that fills during the last
// sleep still counts as a success.
QCoro::Task<bool> PlayerComponent::WaitForPreBuffer(const std::shared_ptr<ItemController> &controller)
{
    const auto deadline = std::chrono::steady_clock::now() + stationStartLimit;
    // The source can be released while this coroutine sleeps; QPointer then turns null, where a
    // plain pointer would dangle.
    const QPointer<MediaStreams::MediaStream> source = stationSource.get();
    while (source && !source->IsPreBuffered()) {
        const auto *stream = qobject_cast<const StreamController *>(controller.get());
        if (!stream || stream->Status() != ControllerState::STARTED || !controller->IsPlayingController()
            || std::chrono::steady_clock::now() >= deadline) {
            co_return false;
        }
        co_await QCoro::sleepFor(PRE_BUFFER_CHECK_INTERVAL);
    }
    // The loop also ends when the source is gone, and that must not be taken for a full buffer.
    co_return source != nullptr;
}

// Undoes what the interface was shown for a start that failed. With a null shownStatus it stops
// after the log, the published state and the signal, as there is no record to correct.
void PlayerComponent::FailedStationStart(const std::shared_ptr<ControllerStatus> &shownStatus,
                                         const Types::Radio::BroadcastRadioStream &stream, const QString &why)
{
    const QString controllerId = stream.streamUID();
    Log(QStringLiteral("PlayerComponent : PlayRadioItem : Error"), controllerId + QStringLiteral(" : ") + why);
    // The player lets go of the device here, before the caller's LazyStop ends the reader that
    // feeds it.
    ReleaseStationSource();
    set_CurrentPlaybackState(ShadowPlayerState::STOPPED);
    Q_EMIT OnStationStartFailed(stream.name());
    if (!shownStatus) {
        return;
    }
    // Compares the pointers, not the contents: the controller's operator is used only when the
    // registry's controller holds the very record that was shown. Otherwise that record is changed
    // and announced directly.
    if (const auto controller = controllersModule.GetControllerByControllerId(controllerId);
        controller && controller->StateOperator()->Status() == shownStatus) {
        controller->StateOperator()->SetPlayerStatus(ShadowPlayerState::STOPPED, true);
        return;
    }
    // the record the interface was shown while connecting belongs to no controller any more
    shownStatus->set_PlayerStateIndex(ShadowPlayerState::STOPPED);
    Wavoret::Controller::ControllerStatusUpdater::Instance().UpdateControllerStatus(shownStatus, UpdateType::PLAYER);
}

// The controller is fetched and marked only after StopThePlayback, which would stop it again if it
// already carried the mark. A null episode returns before the controllers are touched.
QCoro::Task<bool> PlayerComponent::PlayEpisodeItem(Episode episodeDownloadData)
{
    if (!episodeDownloadData) {
        co_return false;
    }
    SetTempStopPlaybackState();
    co_await StopThePlayback();
    const auto controller = controllersModule.GetEpisodeControllerForUsing(episodeDownloadData, true);
    if (!controller || controller->Status() != ControllerState::STARTED) {
        co_return false;
    }
    controller->set_IsPlayingController(true);
    SetAudioCategoryDueMediaType(episodeDownloadData->mediaType());
    // Must come after StopThePlayback, which clears it; from here on the player's positions are
    // published.
    isTimeMustBeCount = true;
    SetSource(QUrl(episodeDownloadData->url()));
    UpdatePlaybackStateInDifferentThread(episodeDownloadData->episodeUID(), BroadcastType::EPISODE,
                                         QStringLiteral("play"));
    co_return true;
}

// Follows the order of PlayEpisodeItem, but the file has to be found on disk first, and no play
// report is sent to the service.
QCoro::Task<bool> PlayerComponent::PlayLocalItem(LocalFile singleFileEntity)
{
    if (!singleFileEntity || !singleFileEntity->file()) {
        co_return false;
    }
    SetTempStopPlaybackState();
    co_await StopThePlayback();
    const auto controller = controllersModule.GetLocalControllerForUsing(singleFileEntity, true);
    if (!controller || controller->Status() != ControllerState::STARTED) {
        co_return false;
    }
    controller->set_IsPlayingController(true);
    const auto file = singleFileEntity->file();
    const FolderWorker folders;
    // The broadcast type picks the folder: "radio" means a recording, anything else a downloaded
    // podcast.
    const QString folder = file->broadcastType() == QLatin1String("radio")
                               ? co_await folders.GetFolderForRecording(file->broadcastType(), file->placeType())
                               : co_await folders.GetFolderForPodcastDownloading(file->broadcastType(),
                                                                                  file->placeType());
    // a name, never a path: the file must lie in that folder
    const QString name = file->fullName();
    const QFileInfo path(QDir(folder), name);
    // The name must equal its own last path part: "a.mp3" passes, while "../a.mp3" gives "a.mp3",
    // differs and is refused. A name such as ".." would pass that comparison but fails isFile. The
    // controller is already marked as playing here, so LazyStop has to take the mark back.
    if (folder.isEmpty() || name.isEmpty() || QFileInfo(name).fileName() != name || !path.isFile()) {
        Log(QStringLiteral("PlayerComponent : PlayLocalItem : Error"), QStringLiteral("no file ") + name);
        co_await LazyStop(controller);
        co_return false;
    }
    SetAudioCategoryDueMediaType(file->mediaType());
    isTimeMustBeCount = true;
    SetSource(QUrl::fromLocalFile(path.absoluteFilePath()));
    co_return true;
}

// The new source is set first, so a station device still held is no longer the player's when it is
// released, and the release does not clear the source just given.
void PlayerComponent::SetSource(const QUrl &url)
{
    currentPlayer->setSource(url);
    ReleaseStationSource();
    currentPlayer->play();
}

// QMediaPlayer does not own its device, so it must be detached before the device is closed and
// destroyed. The comparison matters because the player is shared: if it has moved on to another
// source, that source stays.
void PlayerComponent::ReleaseStationSource()
{
    if (!stationSource) {
        return;
    }
    if (currentPlayer->sourceDevice() == stationSource.get()) {
        currentPlayer->setSource(QUrl());
    }
    stationSource->close();
    stationSource.reset();
}

// Shows a playing station as stopped at once, ahead of the real stop that follows in the start
// methods. Other kinds are left as they are until LazyStop reaches them.
void PlayerComponent::SetTempStopPlaybackState()
{
    const auto playing = controllersModule.GetCurrentPlayingController();
    if (playing && playing->Type() == ControllerType::RADIO) {
        playing->StateOperator()->SetPlayerStatus(ShadowPlayerState::STOPPED, true);
    }
}

// Shows CONNECTING for an item that may not have a controller yet. With an existing controller its
// own state is changed and null is returned; otherwise a fresh record is announced and returned,
// and the caller must keep it so that a failed start can set that same record back.
std::shared_ptr<PlayerComponent::ControllerStatus> PlayerComponent::SetTempPlayPlaybackState(
    const QString &controllerId, const QString &additionalID, ControllerType controllerType)
{
    if (const auto controller = controllersModule.GetControllerByControllerId(controllerId)) {
        controller->StateOperator()->SetPlayerStatus(ShadowPlayerState::CONNECTING, true);
        return nullptr;
    }
    auto status = std::make_shared<ControllerStatus>();
    status->set_ControllerId(controllerId);
    status->set_AdditionalId(additionalID);
    status->set_ControllerType(controllerType);
    status->set_ControllerStateIndex(ControllerState::MANUAL);
    status->set_PlayerStateIndex(ShadowPlayerState::CONNECTING);
    Wavoret::Controller::ControllerStatusUpdater::Instance().UpdateControllerStatus(status, UpdateType::PLAYER);
    return status;
}

// Publishes the kind of media to the bindings; the player itself is not changed.
void PlayerComponent::SetAudioCategoryDueMediaType(const QString &mediaType)
{
    currentMediaType = Wavoret::Controller::MediaTypeOf(mediaType);
    Notify("CurrentMediaType");
}

// Silences the player and drops the station source before the controllers are stopped, so sound
// ends at once even when a controller takes long. Position counting goes off first, which keeps
// late positions of the old item from being published.
QCoro::Task<> PlayerComponent::StopThePlayback()
{
    isTimeMustBeCount = false;
    StopMediaPlayer();
    ReleaseStationSource();
    for (int i = 0;; ++i) {
        // read anew at every step: a stop may remove controllers
        const auto controllers = controllersModule.Controllers();
        if (i >= controllers.size()) {
            break;
        }
        if (controllers[i]->IsPlayingController()) {
            co_await LazyStop(controllers[i]);
        }
    }
}

// Ends the playing role of one controller, and the controller itself unless it is still recording
// or downloading. The pointer is taken by value to keep the controller alive across the await,
// even if the registry drops it meanwhile.
QCoro::Task<> PlayerComponent::LazyStop(std::shared_ptr<ItemController> itemController)
{
    if (!itemController) {
        co_return;
    }
    const QString id = itemController->ControllerId();
    // Cleared before anything is awaited, so a pre-buffer wait or a failure handler that runs in
    // between already sees that the item no longer plays.
    itemController->set_IsPlayingController(false);
    switch (itemController->Type()) {
    case ControllerType::RADIO: {
        auto *stream = qobject_cast<StreamController *>(itemController.get());
        if (stream && stream->Reader() && stream->Reader()->Status() == ReaderState::STARTED) {
            // the reader goes on for the recorder alone
            stream->Reader()->PlayerChannel()->StopStreamChannel();
        }
        // A station being recorded keeps its controller and connection, and only its player state
        // turns STOPPED.
        if (itemController->IsRecordingController()) {
            itemController->StateOperator()->SetPlayerStatus(ShadowPlayerState::STOPPED, true);
        } else {
            // An exception is logged and goes no further, so the stop report below is still sent
            // and StopThePlayback can go on to the next controller.
            try {
                co_await itemController->StopControllerAsync();
            } catch (...) {
                Log(QStringLiteral("PlayerComponent : LazyStopRadioItem : EXCEPTION "), id);
            }
        }
        UpdatePlaybackStateInDifferentThread(id, BroadcastType::RADIO, QStringLiteral("stop"));
        break;
    }
    case ControllerType::EPISODE:
        // The same split as for a recorded station: a running download goes on and only its player
        // state changes.
        if (itemController->IsDownloadingController()) {
            itemController->StateOperator()->SetPlayerStatus(ShadowPlayerState::STOPPED, true);
        } else {
            itemController->StopController();
        }
        UpdatePlaybackStateInDifferentThread(id, BroadcastType::EPISODE, QStringLiteral("stop"));
        SetZeroPosition();
        break;
    case ControllerType::LOCAL:
        itemController->StopController();
        SetZeroPosition();
        break;
    default:
        break;
    }
}

// Sets the position directly because the player's own signal would not do it: after
// StopThePlayback counting is off and Player_PositionChanged ignores the change.
void PlayerComponent::SetZeroPosition()
{
    if (currentPlayer->isSeekable()) {
        currentPlayer->setPosition(0);
    }
    position = 0;
    Notify("Position");
}

// The session data is read here, on the calling thread, and goes into the task with the rest. The
// request module is captured by address, so it has to outlive the task.
void PlayerComponent::UpdatePlaybackStateInDifferentThread(const QString &controllerId, BroadcastType broadcastType,
                                                           const QString &newState)
{
    auto report = [request = &requestController, servers = sessionController.DiscoveredServers(),
                   session = sessionController.SessionData(), geo = sessionController.GeoData(), controllerId,
                   broadcastType, newState]() -> QCoro::Task<> {
        auto parameters = std::make_shared<Types::Requests::CommonParameters>();
        parameters->set_RequestType(RequestType::UPDATE_STATE);
        parameters->set_BroadcastType(broadcastType);
        parameters->set_ItemId(controllerId);
        parameters->set_RequestSpace(HttpRequestSpace::REGULAR);
        parameters->set_NewState(newState);
        co_await request->SendCommonRequest(servers, session, geo, parameters);
    };
    PoolWork::StartTask(QStringLiteral("PlayerComponent : UpdatePlaybackState"), std::move(report));
}

// Steps 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0. A value outside that range, which
// set_RepeatState would accept, stays as it is.
void PlayerComponent::SwitchRepeatOption()
{
    if (repeatState < 0 || repeatState > 2) {
        return;
    }
    repeatState = (repeatState + 1) % 3;
    Notify("RepeatState");
}

void PlayerComponent::set_CurrentPlaybackState(ShadowPlayerState value)
{
    currentPlaybackState = value;
    Notify("CurrentPlaybackState");
}

// Keeps readers within 0 to 100 whatever was stored: 130 reads as 100 and -5 as 0.
double PlayerComponent::Volume() const
{
    return std::clamp(volume, 0.0, 100.0);
}

// The audio output works with fractions, so 40 becomes 0.4. The test is written as !(value > 0) so
// that NaN, like 0 and below, counts as muted.
void PlayerComponent::set_Volume(double value)
{
    volume = value;
    PlayerKeeper::Instance().AudioOutput()->setVolume(static_cast<float>(value / 100.0));
    isMuted = !(value > 0);
    Notify("IsMuted");
    Notify("Volume");
}

// Changes the published flag alone; the output is silenced through SetPlayerMuted.
void PlayerComponent::set_IsMuted(bool value)
{
    isMuted = value;
    Notify("IsMuted");
}

bool PlayerComponent::IsPlayerMuted() const
{
    return PlayerKeeper::Instance().AudioOutput()->isMuted();
}

void PlayerComponent::SetPlayerMuted(bool muted)
{
    PlayerKeeper::Instance().AudioOutput()->setMuted(muted);
}

void PlayerComponent::set_IsFullWindow(bool value)
{
    isFullWindow = value;
    Notify("IsFullWindow");
}

// Translates the player's status into the states shown to the user. Statuses without a case, such
// as LoadedMedia or NoMedia, leave the state alone, and EndOfMedia goes to its own handler instead
// of becoming a state.
void PlayerComponent::Player_MediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    ShadowPlayerState state;
    switch (status) {
    case QMediaPlayer::LoadingMedia:
        state = ShadowPlayerState::CONNECTING;
        break;
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::StalledMedia:
        state = ShadowPlayerState::BUFFERING;
        break;
    case QMediaPlayer::BufferedMedia:
        // buffered while paused is not playing
        if (currentPlayer->playbackState() != QMediaPlayer::PlayingState) {
            return;
        }
        state = ShadowPlayerState::PLAYING;
        break;
    case QMediaPlayer::EndOfMedia:
        CurrentPlayer_MediaEnded();
        return;
    default:
        return;
    }
    // Without a marked controller the event is a leftover, for instance from a source being
    // cleared after a stop, and must not overwrite STOPPED.
    const auto playing = controllersModule.GetCurrentPlayingController();
    if (!playing) {
        return;
    }
    set_CurrentPlaybackState(state);
    // A station's controller gets CONNECTING from PlayRadioItem, which later moves it on to
    // BUFFERING; a loading event from the player would set it back. Episodes and local files do
    // take CONNECTING from here.
    if (state != ShadowPlayerState::CONNECTING || playing->Type() != ControllerType::RADIO) {
        playing->StateOperator()->SetPlayerStatus(state, true);
    }
}

// Positions are passed on only while counting is on and a duration is known, so stations never
// publish one.
void PlayerComponent::Player_PositionChanged(qint64 value)
{
    if (!isTimeMustBeCount || duration == 0 || naturalDurationInSeconds == value / 1000) {
        return;
    }
    position = value;
    Notify("Position");
}

// A negative duration is stored as 0, which also holds positions back until a real one arrives.
void PlayerComponent::Player_DurationChanged(qint64 value)
{
    duration = std::max<qint64>(0, value);
    Notify("Duration");
}

// The playing controller is noted before waiting for the lock and its mark checked again after. If
// a switch has stopped it in the meantime, the failure is out of date and the item now playing is
// left alone.
QCoro::Task<> PlayerComponent::CurrentPlayer_MediaFailed()
{
    const auto playing = controllersModule.GetCurrentPlayingController();
    Log(QStringLiteral("PlayerComponent : MediaFailed : Error"), currentPlayer->errorString());
    if (!playing) {
        co_return;
    }
    // a station that the player cannot decode is stopped like any other item, not left showing a state
    auto guard = co_await SwitchLock().Lock();
    if (playing->IsPlayingController()) {
        co_await StopThePlayback();
        UpdateSmtcInBackground(MediaPlaybackStatus::Stopped);
    }
}

// Stops an episode or local file that has run to its end and, for local files only, signals that
// the next step can be taken. The type is read up front because the stop clears the playing mark
// it is found by.
QCoro::Task<> PlayerComponent::CurrentPlayer_MediaEnded()
{
    const auto playing = controllersModule.GetCurrentPlayingController();
    const ControllerType type = playing ? playing->Type() : ControllerType::UNKNOWN;
    if (type != ControllerType::EPISODE && type != ControllerType::LOCAL) {
        co_return;
    }
    const qint64 at = currentPlayer->position();
    const qint64 natural = currentPlayer->duration();
    // Stops only at a true end: with a length of 180000 ms, position 180000 qualifies and 90000
    // does not. Position 0 is excluded as well, as after a reset.
    if (at > 0 && natural > 0 && (at == duration || at >= natural)) {
        co_await StopThePlayback();
    }
    if (type != ControllerType::LOCAL) {
        co_return;
    }
    // the stop above may still be under way; an item started meanwhile is not ended here
    for (int step = 0; step < 3 || (controllersModule.GetCurrentPlayingController() && step < 20); ++step) {
        // With steps of 500 ms the wait is at least 3 steps, 1.5 seconds, and goes on to at most
        // 20 steps, 10 seconds, while a controller is still marked as playing.
        co_await QCoro::sleepFor(endedFileWait);
    }
    // Checked once more after the wait, since the loop also ends at its limit with something still
    // playing; the signal is then left out.
    if (!controllersModule.GetCurrentPlayingController()) {
        emit OnMediaFilePlaybackEnded();
    }
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
