#pragma once
// The user's preferences, read from and written to the one settings container at the moment of use.
// Every value is text; a null text given to a setter removes the key.

#include <QString>

namespace Wavoret::Common::Settings {

class ApplicationSettings {
public:
    static QString LayoutStyle();
    static void SetLayoutStyle(const QString &value);
    static QString StreamSettingsDefault();
    static QString StreamSettingsAll();
    static QString StreamSettingsCustom();
    static QString Mp3StreamFormatState();
    static void SetMp3StreamFormatState(const QString &value);
    static QString AacStreamFormatState();
    static void SetAacStreamFormatState(const QString &value);
    static QString Mp3StreamMinQuality();
    static void SetMp3StreamMinQuality(const QString &value);
    static QString AacStreamMinQuality();
    static void SetAacStreamMinQuality(const QString &value);
    static QString ShowOnlyBestStreams();
    static void SetShowOnlyBestStreams(const QString &value);
    static QString ShowBlacklistedStations();
    static void SetShowBlacklistedStations(const QString &value);
    static QString PodcastMediaType();
    static void SetPodcastMediaType(const QString &value);
    static QString PodcastPrimaryLanguage();
    static void SetPodcastPrimaryLanguage(const QString &value);
    static QString PodcastSecondaryLanguage();
    static void SetPodcastSecondaryLanguage(const QString &value);
    static QString IsPodcastSecondaryLanguageInUse();
    static void SetIsPodcastSecondaryLanguageInUse(const QString &value);
    static QString MoreInfoState();
    static void SetMoreInfoState(const QString &value);
    static QString SelectedMoreInfoTabIndex();
    static void SetSelectedMoreInfoTabIndex(const QString &value);
    static QString SelectedNewsTabIndex();
    static void SetSelectedNewsTabIndex(const QString &value);
    static QString SelectedNewsSourceIndex();
    static void SetSelectedNewsSourceIndex(const QString &value);
    static QString UseMinimumLengthOfRecordedSong();
    static void SetUseMinimumLengthOfRecordedSong(const QString &value);
    static QString MinimumLengthOfRecordedSong();
    static void SetMinimumLengthOfRecordedSong(const QString &value);
    static QString LocationRecordedTracks();
    static void SetLocationRecordedTracks(const QString &value);
    static QString LocationRecordedTracksToken();
    static void SetLocationRecordedTracksToken(const QString &value);
    static QString LocationContinuousRecordings();
    static void SetLocationContinuousRecordings(const QString &value);
    static QString LocationContinuousRecordingsToken();
    static void SetLocationContinuousRecordingsToken(const QString &value);
    static QString LocationPodcasts();
    static void SetLocationPodcasts(const QString &value);
    static QString LocationPodcastsToken();
    static void SetLocationPodcastsToken(const QString &value);
    static QString LocalSingleFileEntity();
    static void SetLocalSingleFileEntity(const QString &value);
    static QString VolumeValue();
    static void SetVolumeValue(const QString &value);
};

} // namespace Wavoret::Common::Settings
