/*
 * Declares the class through a macro list that has one entry per setting: name, value type, reader
 * and fallback. A setting entry stands for a getter and a Set method, a getter_only entry for the
 * getter alone. The bodies stand in the .cpp file, so a new setting needs an entry here and a
 * matching body there.
 */
#pragma once
// The user's preferences, read from and written to the one settings container at the moment of use.
// Every value is text; a null text given to a setter removes the key.

#include "SettingsMacros.h"

namespace Wavoret::Common::Settings {

// Keeps no copy of a value, so two reads in a row may differ when a setter runs between them.
class ApplicationSettings {
    // The reader and fallback columns match what the bodies pass to SettingsText: MissingOrEmpty
    // with "128" for Mp3StreamMinQuality is the same pair as in its getter. {} goes with Plain,
    // which is given no fallback, and "" is a real, empty fallback text for the folder settings.
    // Keep both places equal.
    WAVORET_SETTINGS(
        setting(LayoutStyle,                       QString, Plain,          {}),
        getter_only(StreamSettingsDefault,         QString, MissingOrEmpty, "1"),
        getter_only(StreamSettingsAll,             QString, MissingOrEmpty, "0"),
        getter_only(StreamSettingsCustom,          QString, MissingOrEmpty, "0"),
        setting(Mp3StreamFormatState,              QString, MissingOrEmpty, "1"),
        setting(AacStreamFormatState,              QString, MissingOrEmpty, "1"),
        setting(Mp3StreamMinQuality,               QString, MissingOrEmpty, "128"),
        setting(AacStreamMinQuality,               QString, MissingOrEmpty, "96"),
        setting(ShowOnlyBestStreams,               QString, MissingOrEmpty, "1"),
        setting(ShowBlacklistedStations,           QString, MissingOrEmpty, "1"),
        setting(PodcastMediaType,                  QString, Plain,          {}),
        setting(PodcastPrimaryLanguage,            QString, Plain,          {}),
        setting(PodcastSecondaryLanguage,          QString, Plain,          {}),
        setting(IsPodcastSecondaryLanguageInUse,   QString, Plain,          {}),
        setting(MoreInfoState,                     QString, MissingOrEmpty, "0"),
        setting(SelectedMoreInfoTabIndex,          QString, MissingOrEmpty, "0"),
        setting(SelectedNewsTabIndex,              QString, MissingOrEmpty, "0"),
        setting(SelectedNewsSourceIndex,           QString, MissingOrEmpty, "0"),
        setting(UseMinimumLengthOfRecordedSong,    QString, Plain,          {}),
        setting(MinimumLengthOfRecordedSong,       QString, Plain,          {}),
        setting(LocationRecordedTracks,            QString, MissingOnly,    ""),
        setting(LocationRecordedTracksToken,       QString, Plain,          {}),
        setting(LocationContinuousRecordings,      QString, MissingOnly,    ""),
        setting(LocationContinuousRecordingsToken, QString, Plain,          {}),
        setting(LocationPodcasts,                  QString, MissingOnly,    ""),
        setting(LocationPodcastsToken,             QString, Plain,          {}),
        setting(LocalSingleFileEntity,             QString, Plain,          {}),
        setting(VolumeValue,                       QString, Plain,          {}))
};

} // namespace Wavoret::Common::Settings
