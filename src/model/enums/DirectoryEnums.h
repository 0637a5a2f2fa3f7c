/*
 * Declares scoped qint32 enumerations and registers each with Qt's meta-object system, so that
 * QMetaEnum can turn values into names and back. AddValueContracts enters eleven of them in the
 * contract table, leaving out RequestType, HttpRequestSpace and PlaybackType. The four state
 * enumerations are also the argument types of the StateText overloads, which give the text for a
 * state.
 */
#pragma once
// Enumerations that records carry: directory item kinds and sections, controller kinds and states,
// server-event kinds and the kinds of requests. Their values travel as integers and never change.

#include <QObject>

namespace Wavoret::Common {
// Q_ENUM_NS works only in a namespace that has this macro. It declares the namespace's
// staticMetaObject, which moc defines, so the header has to be run through moc.
Q_NAMESPACE

enum class ItemType : qint32 {
    UNKNOWN = 0,
    BROADCAST_LABEL = 1,
    BROADCAST_COUNTRY = 2,
    BROADCAST_GENRE = 3,
    BROADCAST_ARTIST = 4,
    BROADCAST_PINNED_ITEM = 5,
    BROADCAST_FAV_LIST = 6,
    BROADCAST_RADIO_STREAM_LIST_ITEM = 7,
    BROADCAST_RADIO_TRACK_HISTORY_LIST_ITEM = 8,
    BROADCAST_PODCAST_LANGUAGE = 9,
    BROADCAST_PODCAST_CATEGORY = 10,
    BROADCAST_PODCAST_PODCAST_LIST_ITEM = 11,
    BROADCAST_PODCAST_EPISODE_LIST_ITEM = 12,
    BROADCAST_PODCAST_EPISODE_DETAIL_LIST_ITEM = 13,
    MEDIA_ARTIST = 14,
    FAVORITES_FAV_LIST = 15,
};
Q_ENUM_NS(ItemType)

enum class BroadcastType : qint32 {
    UNKNOWN = 0,
    DASHBOARD = 1,
    RADIO = 2,
    PODCAST = 3,
    EPISODE = 4,
    RECORD = 5,
    LOCAL = 6,
    ARTIST = 7,
    GLOBAL_DASHBOARD_SEARCH = 8,
    GLOBAL_RADIO_SEARCH = 9,
    GLOBAL_PODCAST_SEARCH = 10,
};
Q_ENUM_NS(BroadcastType)

enum class HeaderGroupType : qint32 {
    HEADER_WITHOUT_LINE = 0,
    // Not a combination of flags: both lines is 1, while top alone is 2 and bottom alone is 3.
    HEADER_WITH_BOTH_LINE = 1,
    HEADER_WITH_TOP_LINE = 2,
    HEADER_WITH_BOTTOM_LINE = 3,
    HEADER_WITH_EMPTY_SPACE = 4,
};
Q_ENUM_NS(HeaderGroupType)

enum class ItemPositionInArray : qint32 {
    UNSET = 0,
    // A single item is first and last at once, so it has a value of its own. In a list of two, no
    // item is MIDDLE.
    ALONE = 1,
    FIRST = 2,
    MIDDLE = 3,
    LAST = 4,
};
Q_ENUM_NS(ItemPositionInArray)

enum class MediaType : qint32 {
    UNKNOWN = 0,
    AUDIO = 1,
    VIDEO = 2,
};
Q_ENUM_NS(MediaType)

enum class ControllerType : qint32 {
    UNKNOWN = 0,
    RADIO = 1,
    EPISODE = 2,
    LOCAL = 3,
};
Q_ENUM_NS(ControllerType)

// The four state families start at 100, 200, 300 and 400, so one integer names one state.
enum class ControllerState : qint32 {
    // Even the empty state is not zero, so a zero-initialised ControllerState equals no
    // enumerator, and StateText gives no text for it.
    NONE = 100,
    STOPPED = 101,
    STARTING = 102,
    STARTED = 103,
    STOPPING = 104,
    // The Windows GDI header defines ERROR as a macro. Where Windows headers come before this one,
    // that macro has to be kept out, for example with NOGDI, or this name and the downloader's
    // will not compile.
    ERROR = 105,
    MANUAL = 106,
    TERMINATED = 107,
};
Q_ENUM_NS(ControllerState)

enum class ShadowPlayerState : qint32 {
    STOPPED = 200,
    CONNECTING = 201,
    BUFFERING = 202,
    PLAYING = 203,
    PAUSED = 204,
};
Q_ENUM_NS(ShadowPlayerState)

enum class ShadowRecorderState : qint32 {
    // RecorderStatesForVisibleRecordArrow reuses this range, and only 301 and 302 mean the same in
    // both.
    STOPPED = 300,
    CONNECTING = 301,
    IDLINGRECORDING = 302,
    RECORD_WAIT = 303,
    RECORDING = 304,
    TAGGING = 305,
};
Q_ENUM_NS(ShadowRecorderState)

enum class ShadowDownloaderState : qint32 {
    INACTIVE = 400,
    DOWNLOADING = 401,
    PAUSED = 402,
    CANCELED = 403,
    FINISHED = 404,
    ERROR = 405,
    // StateText gives no text for this state, although it has one for the recorder's TAGGING.
    TAGGING = 406,
};
Q_ENUM_NS(ShadowDownloaderState)

enum class XmppEventType : qint32 {
    UNKNOWN_EVENT = 0,
    REFRESH_EVENT = 1,
    BEGIN_EVENT = 2,
    END_EVENT = 3,
    REALIGNMENT_EVENT = 4,
    // From here the kinds run in threes, plain, STREAM and FAVLIST: replace is 5 to 7, insert 8 to
    // 10 and delete 11 to 13.
    REPLACE_EVENT = 5,
    REPLACE_STREAM_EVENT = 6,
    REPLACE_FAVLIST_EVENT = 7,
    INSERT_EVENT = 8,
    INSERT_STREAM_EVENT = 9,
    INSERT_FAVLIST_EVENT = 10,
    DELETE_EVENT = 11,
    DELETE_STREAM_EVENT = 12,
    DELETE_FAVLIST_EVENT = 13,
};
Q_ENUM_NS(XmppEventType)

enum class RequestType : qint32 {
    UNKNOWN = 0,
    BACK = 1,
    REFRESH = 2,
    NAVIGATE_NEXT = 3,
    NAVIGATE_PREVIOUS = 4,
    FAVOR = 5,
    UNFAVOR = 6,
    BAN_STATION = 7,
    UNBAN_STATION = 8,
    SET_LIST_AS_FAVOR = 9,
    SET_LIST_AS_UNFAVOR = 10,
    PIN_TO_HOME = 11,
    UNPIN_FROM_HOME = 12,
    PIN_TO_HOME_ALL_PAGE = 13,
    UNPIN_FROM_HOME_ALL_PAGE = 14,
    UPDATE_STATE = 15,
    UPDATE_RECORDING = 16,
    SPAWN_VIEW = 17,
    GET_RADIO_VIEW = 18,
    GET_EPISODE_VIEW = 19,
    GET_PODCAST_VIEW = 20,
    EXTENDED = 21,
    GET_FAV_LISTS = 22,
    GET_FAV_LIST_ITEMS = 23,
    ACTIVATE_FAV_LIST = 24,
    NEW_FAV_LIST = 25,
    RENAME_FAV_LIST = 26,
    DELETE_FAV_LIST = 27,
    SET_COLOR_FAV_LIST = 28,
    ADD_TO_FAV_LIST = 29,
    REMOVE_FROM_FAV_LIST = 30,
    CLOSE_FAV_LIST = 31,
};
Q_ENUM_NS(RequestType)

enum class HttpRequestSpace : qint32 {
    REGULAR = 0,
    SERVICE = 1,
};
Q_ENUM_NS(HttpRequestSpace)

enum class PlaybackType : qint32 {
    // Matches ControllerType name for name and number for number, but is a type of its own, so
    // passing one for the other needs a cast.
    UNKNOWN = 0,
    RADIO = 1,
    EPISODE = 2,
    LOCAL = 3,
};
Q_ENUM_NS(PlaybackType)

} // namespace Wavoret::Common
