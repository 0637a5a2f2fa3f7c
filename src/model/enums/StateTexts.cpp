/*
 * Gives the fixed text for a state, with one overload for each state family and a prefix that
 * tells the families apart, since names such as STOPPED occur in several. The argument's type
 * picks the overload, so a stored integer must first be cast to the right enumeration. An empty
 * optional means there is no text to store, which differs from an empty string. The functions
 * share no state.
 */
#include "StateTexts.h"

namespace Wavoret::Common {

std::optional<QString> StateText(ControllerState state)
{
    // Every enumerator is listed and there is no default, so a compiler that checks switches can
    // warn when a new state has no case. The other overloads do the same.
    switch (state) {
    case ControllerState::STOPPED: return QStringLiteral("CONTROLLER_STOPPED");
    case ControllerState::STARTING: return QStringLiteral("CONTROLLER_STARTING");
    case ControllerState::STARTED: return QStringLiteral("CONTROLLER_STARTED");
    case ControllerState::STOPPING: return QStringLiteral("CONTROLLER_STOPPING");
    case ControllerState::ERROR: return QStringLiteral("CONTROLLER_ERROR");
    case ControllerState::MANUAL: return QStringLiteral("CONTROLLER_MANUAL");
    // These two are listed to keep the switch complete. Both leave it for the final return, so 100
    // and 107 give no text.
    case ControllerState::NONE:
    case ControllerState::TERMINATED: break;
    }
    return std::nullopt;
}

std::optional<QString> StateText(ShadowPlayerState state)
{
    switch (state) {
    case ShadowPlayerState::STOPPED: return QStringLiteral("PLAYER_STOPPED");
    case ShadowPlayerState::CONNECTING: return QStringLiteral("PLAYER_CONNECTING");
    case ShadowPlayerState::BUFFERING: return QStringLiteral("PLAYER_BUFFERING");
    case ShadowPlayerState::PLAYING: return QStringLiteral("PLAYER_PLAYING");
    case ShadowPlayerState::PAUSED: return QStringLiteral("PLAYER_PAUSED");
    }
    // Reached only by numbers outside the enumeration. A cast from 205, for example, is a valid
    // ShadowPlayerState value because the underlying type is fixed, yet it matches no case.
    return std::nullopt;
}

std::optional<QString> StateText(ShadowRecorderState state)
{
    switch (state) {
    case ShadowRecorderState::STOPPED: return QStringLiteral("RECORDER_STOPPED");
    case ShadowRecorderState::CONNECTING: return QStringLiteral("RECORDER_CONNECTING");
    case ShadowRecorderState::IDLINGRECORDING: return QStringLiteral("RECORDER_IDLINGRECORDING");
    case ShadowRecorderState::RECORD_WAIT: return QStringLiteral("RECORDER_RECORD_WAIT");
    case ShadowRecorderState::RECORDING: return QStringLiteral("RECORDER_RECORDING");
    case ShadowRecorderState::TAGGING: return QStringLiteral("RECORDER_TAGGING");
    }
    return std::nullopt;
}

std::optional<QString> StateText(ShadowDownloaderState state)
{
    switch (state) {
    case ShadowDownloaderState::INACTIVE: return QStringLiteral("DOWNLOADER_INACTIVE");
    case ShadowDownloaderState::DOWNLOADING: return QStringLiteral("DOWNLOADER_DOWNLOADING");
    case ShadowDownloaderState::PAUSED: return QStringLiteral("DOWNLOADER_PAUSED");
    // not a text of its own name
    case ShadowDownloaderState::CANCELED: return QStringLiteral("DOWNLOADER_STOPPED");
    case ShadowDownloaderState::FINISHED: return QStringLiteral("DOWNLOADER_FINISHED");
    case ShadowDownloaderState::ERROR: return QStringLiteral("DOWNLOADER_ERROR");
    // 406 yields no text, whereas the recorder's TAGGING, 305, yields RECORDER_TAGGING.
    case ShadowDownloaderState::TAGGING: break;
    }
    return std::nullopt;
}

} // namespace Wavoret::Common
