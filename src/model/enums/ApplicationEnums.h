/*
 * Declares scoped enumerations on qint32 with every number written out, so adding or moving an
 * enumerator leaves the other values as they are. Scoping lets names such as STOPPED recur without
 * a clash and rules out implicit conversion to or from integers. Several types share names but not
 * numbers, so convert between them by name, not by cast. DeviceFamily is the result type of
 * DeviceFamilyFromText.
 */
#pragma once
// Enumerations that no record carries: application state, request and session kinds, the stream
// engine's state machines, the switches' commands and the pages, units and layout states of the
// user interface. Values are fixed, gaps and odd starts included.

#include <QtGlobal>

namespace Wavoret::Common {

// application and process state

enum class AppStatus : qint32 { UNKNOWN = 0, STARTING = 1, STARTED = 2, SUSPENDED = 3, RESUMED = 4 };

// There is no unknown member: a zero-initialised value reads as FOREGROUND.
enum class AppLifeCircleState : qint32 { FOREGROUND = 0, BACKGROUND = 1 };

// Offline is split by cause into 2 and 3, so a test for offline has to accept both. Testing for
// "not ONLINE" lets UNKNOWN through as well.
enum class AppWorkingMode : qint32 {
    UNKNOWN = 0,
    ONLINE = 1,
    OFFLINE_DUE_TO_SERVER_PROBLEMS = 2,
    OFFLINE_DUE_TO_INTERNET_PROBLEMS = 3,
};

// The names match AppStatus but the numbers do not: Suspended is 1 here and 3 there, Starting is 3
// here and 1 there. A cast would turn AppStatus::STARTING into Suspended.
enum class ForegroundAppStatus : qint32 { Unknown = 0, Suspended = 1, Resumed = 2, Starting = 3, Started = 4 };

enum class AppStartTrigger : qint32 { DEFAULT = 0, REDISCOVERY = 1, INTERNET = 2, SIGNIN = 3 };

// DeviceFamilyFromText yields these values and uses UNKNOWN for a text it does not match.
enum class DeviceFamily : qint32 {
    UNKNOWN = 0,
    MOBILE = 1,
    DESKTOP = 2,
    IOT = 3,
    XBOX = 4,
    TABLET = 5,
    SURFACEHUB = 6,
};

// service client and session

enum class HttpRequestType : qint32 { GET = 0, POST = 1 };

// Zero is a success here, so a zero-initialised result reads as SIGN_IN_ANONYMOUS_SUCCESS.
enum class SignInTypeResult : qint32 {
    SIGN_IN_ANONYMOUS_SUCCESS = 0,
    SIGN_IN_ANONYMOUS_FAILED = 1,
    SIGN_IN_USER_SUCCESS = 2,
};

enum class AuthenticationType : qint32 { ANONYMOUS = 0, TEMPORARY = 1, PERMANENT = 2 };

// stream engine

enum class ConnectorState : qint32 {
    NONE = 0,
    CONNECTING = 1,
    // TERMINATED sits between CONNECTING and CONNECTED, so the numbers do not follow the order of
    // a connection. Compare states for equality, not with less or greater.
    TERMINATED = 2,
    CONNECTED = 3,
    NOTCONNECTED = 4,
    DISCONNECTING = 5,
    DISCONNECTED = 6,
};

// Numbered in step with ConnectorState, with 2 as TERMINATED in both and 3 as STARTED here and
// CONNECTED there. RecorderState differs: its STARTED is 2.
enum class ReaderState : qint32 {
    NONE = 0,
    STARTING = 1,
    TERMINATED = 2,
    STARTED = 3,
    NOTSTARTED = 4,
    STOPPING = 5,
    STOPPED = 6,
};

// This enumeration and the next two have the same names and numbers but are separate types, so the
// compiler refuses to mix them without a cast.
enum class RecorderState : qint32 { NONE = 0, STARTING = 1, STARTED = 2, STOPPING = 3, STOPPED = 4 };
enum class RingRecorderState : qint32 { NONE = 0, STARTING = 1, STARTED = 2, STOPPING = 3, STOPPED = 4 };
enum class XmppWorkerState : qint32 { NONE = 0, STARTING = 1, STARTED = 2, STOPPING = 3, STOPPED = 4 };

enum class MediaStreamType : qint32 { UNKNOWN = 0, MP3 = 1, AAC = 2, AACP = 3, WMA = 4, MP4 = 5 };

enum class FinishRecordType : qint32 { UNSET = 0, SAVE_CONTINUE = 1, DO_NOT_SAVE_CONTINUE = 2 };

// These are plain numbers, not flags: CONTROLLER and PLAYER combined bitwise would give 3, which
// is RECORDER.
enum class UpdateType : qint32 { ALL = 0, CONTROLLER = 1, PLAYER = 2, RECORDER = 3, DOWNLOADER = 4 };

// has no member 0
enum class LocalFileType : qint32 { RADIO_CUT = 1, RADIO_CONTINUE = 2, EPISODE = 3 };

// playback, recording and download control

enum class PlaybackCommand : qint32 { UNKNOWN = 0, PLAY = 1, STOP = 2, PAUSE = 3, PREV = 4, NEXT = 5 };

enum class RecordingCommand : qint32 { UNKNOWN = 0, RECORD = 1, STOP = 2 };

// Only some numbers agree with PlaybackCommand: PAUSE is 3 in both, but 2 is CANCEL here and STOP
// there.
enum class DownloadCommand : qint32 { UNKNOWN = 0, DOWNLOAD = 1, CANCEL = 2, PAUSE = 3, STICK = 4 };

enum class VideoBoxSpace : qint32 { EPISODE = 0, LOCAL = 1, FOOTER = 2 };

// The index grows as the lower bound falls, so bounds are to be tried from the first member down.
// A size of 800 misses 900 and meets 720, which gives 1, although it also meets 548 and 0.
enum class SizeRanges : qint32 {
    EQUAL_OR_MORE_THEN_900 = 0,
    EQUAL_OR_MORE_THEN_720 = 1,
    EQUAL_OR_MORE_THEN_548 = 2,
    EQUAL_OR_MORE_THEN_0 = 3,
};

enum class SurfaceMenuSetType : qint32 { UNKNOWN = 0, RADIO = 1, PODCAST = 2, LOCAL = 3 };

// pages, playback units and layout

enum class FrameName : qint32 {
    NONE = 0,
    MAIN = 1,
    DASHBOARD = 2,
    RADIO = 3,
    PODCAST = 4,
    SINGLE_RADIO = 5,
    EPISODE = 6,
    RECORD = 7,
    SINGLE_LOCAL = 8,
    ADPAGE = 9,
    SETTING = 10,
    DEBUG = 11,
    REGISTER = 12,
    SIGNIN = 13,
    GET_QUILLON = 14,
    TOSPAGE = 15,
    PROFILE = 16,
};

// Same names and numbers as FooterType, and as ControllerType and PlaybackType among the record
// enumerations. ResourceType breaks the pattern at 3.
enum class UnitType : qint32 { UNKNOWN = 0, RADIO = 1, EPISODE = 2, LOCAL = 3 };

enum class UnitLocation : qint32 { UNKNOWN = 0, PLAYING = 1, HEADER = 2, FOOTER = 3 };

// has no member 0
enum class PlaybackCentralIcon : qint32 { PLAY = 1, STOP = 2, PAUSE = 3, INPROGRESS = 4 };

enum class FooterType : qint32 { UNKNOWN = 0, RADIO = 1, EPISODE = 2, LOCAL = 3 };

// FOOTER is 3 and LOCAL 4 here, unlike FooterType and UnitType
enum class ResourceType : qint32 { UNKNOWN = 0, RADIO = 1, EPISODE = 2, FOOTER = 3, LOCAL = 4 };

// The value is the step, not the percentage in the name: State75 is 3, and 3 times 25 gives 75.
enum class ContentStates : qint32 { State0 = 0, State25 = 1, State50 = 2, State75 = 3, State100 = 4 };

enum class MoreInfoState : qint32 { OFF = 0, ON = 1 };

// UNKNOWN takes 0, which shifts the rest against MoreInfoState: ON is 1 there, while 1 is
// COLLAPSED here.
enum class MoreInfoVisibilityState : qint32 { UNKNOWN = 0, COLLAPSED = 1, VISIBLE = 2 };

enum class PageToolBarSizes : qint32 {
    ToolBar_Desktop_Size_Small = 0,
    ToolBar_Desktop_Size_Big = 1,
    ToolBar_Phone_Size_Small = 2,
};

enum class DialogResult : qint32 { Nothing = 0, DialogOK = 1, DialogCancel = 2 };

// 1 is not used
enum class DialogType : qint32 {
    UPDATE = 0,
    ADDITIONAL_DIALOG = 2,
    CONTEXT_MENU = 3,
    DASHBOARD_INFO = 4,
    FOOTER_INFO = 5,
    APP_AD_INFO = 6,
    MUSIC_ZOOM_INFO = 7,
};

// Numbered from 300 like ShadowRecorderState, but from 303 on they name other states.
enum class RecorderStatesForVisibleRecordArrow : qint32 {
    CONNECTING = 301,
    IDLINGRECORDING = 302,
    // The numbers part from ShadowRecorderState here: 304 is CONTINUERECORDING_WAIT below but
    // RECORDING there, and 306 names no state there.
    RECORDANDCUT_WAIT = 303,
    CONTINUERECORDING_WAIT = 304,
    RECORDANDCUT = 305,
    CONTINUERECORDING = 306,
};

// Holds the one number that the visible-arrow enumeration leaves out. It equals
// ShadowRecorderState::STOPPED, and the two arrow enumerations together cover 300 to 306 without
// overlap.
enum class RecorderStatesForCollapsedRecordArrow : qint32 { STOPPED = 300 };

enum class RepeatState : qint32 { OFF = 0, CURRENT = 1, ALL = 2 };

} // namespace Wavoret::Common
