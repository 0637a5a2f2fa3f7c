/*
 * Each getter reads one text by key through SettingsText, and each setter stores one under the
 * same key; nothing is cached here. The getters differ in the reader they use: Plain is given no
 * fallback, while MissingOrEmpty and MissingOnly are handed one. The key is the property's name,
 * typed out in both halves of a pair, so a change to one literal separates the two and leaves
 * stored values behind.
 */
#include "ApplicationSettings.h"

#include "SettingsText.h"

namespace Wavoret::Common::Settings {

QString ApplicationSettings::LayoutStyle()
{
    // No fallback is given, so the caller has to cope with a layout style that was never stored.
    return SettingsText::Plain(QStringLiteral("LayoutStyle"));
}

void ApplicationSettings::SetLayoutStyle(const QString &value)
{
    SettingsText::Store(QStringLiteral("LayoutStyle"), value);
}

// With nothing stored, this getter gives "1" and the next two give "0". None of the three has a
// setter in this class, so another value gets in only by storing under the key directly.
QString ApplicationSettings::StreamSettingsDefault()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("StreamSettingsDefault"), QStringLiteral("1"));
}

QString ApplicationSettings::StreamSettingsAll()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("StreamSettingsAll"), QStringLiteral("0"));
}

QString ApplicationSettings::StreamSettingsCustom()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("StreamSettingsCustom"), QStringLiteral("0"));
}

QString ApplicationSettings::Mp3StreamFormatState()
{
    // The fallback is text, not a number or a bool: callers compare or convert it themselves.
    return SettingsText::MissingOrEmpty(QStringLiteral("Mp3StreamFormatState"), QStringLiteral("1"));
}

void ApplicationSettings::SetMp3StreamFormatState(const QString &value)
{
    SettingsText::Store(QStringLiteral("Mp3StreamFormatState"), value);
}

QString ApplicationSettings::AacStreamFormatState()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("AacStreamFormatState"), QStringLiteral("1"));
}

void ApplicationSettings::SetAacStreamFormatState(const QString &value)
{
    SettingsText::Store(QStringLiteral("AacStreamFormatState"), value);
}

QString ApplicationSettings::Mp3StreamMinQuality()
{
    // The fallback differs by format: "128" here and "96" for AAC. As text, "96" sorts after
    // "128", so compare these only after converting them to numbers.
    return SettingsText::MissingOrEmpty(QStringLiteral("Mp3StreamMinQuality"), QStringLiteral("128"));
}

void ApplicationSettings::SetMp3StreamMinQuality(const QString &value)
{
    SettingsText::Store(QStringLiteral("Mp3StreamMinQuality"), value);
}

QString ApplicationSettings::AacStreamMinQuality()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("AacStreamMinQuality"), QStringLiteral("96"));
}

void ApplicationSettings::SetAacStreamMinQuality(const QString &value)
{
    SettingsText::Store(QStringLiteral("AacStreamMinQuality"), value);
}

QString ApplicationSettings::ShowOnlyBestStreams()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("ShowOnlyBestStreams"), QStringLiteral("1"));
}

void ApplicationSettings::SetShowOnlyBestStreams(const QString &value)
{
    SettingsText::Store(QStringLiteral("ShowOnlyBestStreams"), value);
}

QString ApplicationSettings::ShowBlacklistedStations()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("ShowBlacklistedStations"), QStringLiteral("1"));
}

void ApplicationSettings::SetShowBlacklistedStations(const QString &value)
{
    SettingsText::Store(QStringLiteral("ShowBlacklistedStations"), value);
}

QString ApplicationSettings::PodcastMediaType()
{
    // Unlike the stream settings above, the podcast choices have no fallback text, so an unset one
    // must be handled where it is used.
    return SettingsText::Plain(QStringLiteral("PodcastMediaType"));
}

void ApplicationSettings::SetPodcastMediaType(const QString &value)
{
    SettingsText::Store(QStringLiteral("PodcastMediaType"), value);
}

QString ApplicationSettings::PodcastPrimaryLanguage()
{
    return SettingsText::Plain(QStringLiteral("PodcastPrimaryLanguage"));
}

void ApplicationSettings::SetPodcastPrimaryLanguage(const QString &value)
{
    SettingsText::Store(QStringLiteral("PodcastPrimaryLanguage"), value);
}

QString ApplicationSettings::PodcastSecondaryLanguage()
{
    return SettingsText::Plain(QStringLiteral("PodcastSecondaryLanguage"));
}

void ApplicationSettings::SetPodcastSecondaryLanguage(const QString &value)
{
    SettingsText::Store(QStringLiteral("PodcastSecondaryLanguage"), value);
}

QString ApplicationSettings::IsPodcastSecondaryLanguageInUse()
{
    // Stored apart from PodcastSecondaryLanguage: setting the language doesn't touch this flag,
    // and changing the flag leaves the language saved.
    return SettingsText::Plain(QStringLiteral("IsPodcastSecondaryLanguageInUse"));
}

void ApplicationSettings::SetIsPodcastSecondaryLanguageInUse(const QString &value)
{
    SettingsText::Store(QStringLiteral("IsPodcastSecondaryLanguageInUse"), value);
}

QString ApplicationSettings::MoreInfoState()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("MoreInfoState"), QStringLiteral("0"));
}

void ApplicationSettings::SetMoreInfoState(const QString &value)
{
    SettingsText::Store(QStringLiteral("MoreInfoState"), value);
}

QString ApplicationSettings::SelectedMoreInfoTabIndex()
{
    // Nothing here limits the index, so a caller has to check it against the tabs it really has.
    return SettingsText::MissingOrEmpty(QStringLiteral("SelectedMoreInfoTabIndex"), QStringLiteral("0"));
}

void ApplicationSettings::SetSelectedMoreInfoTabIndex(const QString &value)
{
    SettingsText::Store(QStringLiteral("SelectedMoreInfoTabIndex"), value);
}

QString ApplicationSettings::SelectedNewsTabIndex()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("SelectedNewsTabIndex"), QStringLiteral("0"));
}

void ApplicationSettings::SetSelectedNewsTabIndex(const QString &value)
{
    SettingsText::Store(QStringLiteral("SelectedNewsTabIndex"), value);
}

QString ApplicationSettings::SelectedNewsSourceIndex()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("SelectedNewsSourceIndex"), QStringLiteral("0"));
}

void ApplicationSettings::SetSelectedNewsSourceIndex(const QString &value)
{
    SettingsText::Store(QStringLiteral("SelectedNewsSourceIndex"), value);
}

QString ApplicationSettings::UseMinimumLengthOfRecordedSong()
{
    // This switch and MinimumLengthOfRecordedSong are two keys written separately, and neither has
    // a fallback: the switch may be set while no length is stored.
    return SettingsText::Plain(QStringLiteral("UseMinimumLengthOfRecordedSong"));
}

void ApplicationSettings::SetUseMinimumLengthOfRecordedSong(const QString &value)
{
    SettingsText::Store(QStringLiteral("UseMinimumLengthOfRecordedSong"), value);
}

QString ApplicationSettings::MinimumLengthOfRecordedSong()
{
    return SettingsText::Plain(QStringLiteral("MinimumLengthOfRecordedSong"));
}

void ApplicationSettings::SetMinimumLengthOfRecordedSong(const QString &value)
{
    SettingsText::Store(QStringLiteral("MinimumLengthOfRecordedSong"), value);
}

QString ApplicationSettings::LocationRecordedTracks()
{
    // The fallback is an empty but non-null text, so isEmpty() is the test for "no folder", not
    // isNull().
    return SettingsText::MissingOnly(QStringLiteral("LocationRecordedTracks"), QStringLiteral(""));
}

void ApplicationSettings::SetLocationRecordedTracks(const QString &value)
{
    SettingsText::Store(QStringLiteral("LocationRecordedTracks"), value);
}

QString ApplicationSettings::LocationRecordedTracksToken()
{
    // The token has its own key and is not derived from the path. Saving a new folder with its
    // token takes two calls, and until the second one the two can belong to different folders.
    return SettingsText::Plain(QStringLiteral("LocationRecordedTracksToken"));
}

void ApplicationSettings::SetLocationRecordedTracksToken(const QString &value)
{
    SettingsText::Store(QStringLiteral("LocationRecordedTracksToken"), value);
}

QString ApplicationSettings::LocationContinuousRecordings()
{
    return SettingsText::MissingOnly(QStringLiteral("LocationContinuousRecordings"), QStringLiteral(""));
}

void ApplicationSettings::SetLocationContinuousRecordings(const QString &value)
{
    SettingsText::Store(QStringLiteral("LocationContinuousRecordings"), value);
}

QString ApplicationSettings::LocationContinuousRecordingsToken()
{
    return SettingsText::Plain(QStringLiteral("LocationContinuousRecordingsToken"));
}

void ApplicationSettings::SetLocationContinuousRecordingsToken(const QString &value)
{
    SettingsText::Store(QStringLiteral("LocationContinuousRecordingsToken"), value);
}

QString ApplicationSettings::LocationPodcasts()
{
    // The three folder settings, for tracks, continuous recordings and podcasts, are independent:
    // an empty one here isn't replaced by another's folder.
    return SettingsText::MissingOnly(QStringLiteral("LocationPodcasts"), QStringLiteral(""));
}

void ApplicationSettings::SetLocationPodcasts(const QString &value)
{
    SettingsText::Store(QStringLiteral("LocationPodcasts"), value);
}

QString ApplicationSettings::LocationPodcastsToken()
{
    return SettingsText::Plain(QStringLiteral("LocationPodcastsToken"));
}

void ApplicationSettings::SetLocationPodcastsToken(const QString &value)
{
    SettingsText::Store(QStringLiteral("LocationPodcastsToken"), value);
}

QString ApplicationSettings::LocalSingleFileEntity()
{
    return SettingsText::Plain(QStringLiteral("LocalSingleFileEntity"));
}

void ApplicationSettings::SetLocalSingleFileEntity(const QString &value)
{
    SettingsText::Store(QStringLiteral("LocalSingleFileEntity"), value);
}

QString ApplicationSettings::VolumeValue()
{
    // No fallback is given: a caller has to choose the starting volume when none is stored.
    return SettingsText::Plain(QStringLiteral("VolumeValue"));
}

void ApplicationSettings::SetVolumeValue(const QString &value)
{
    SettingsText::Store(QStringLiteral("VolumeValue"), value);
}

} // namespace Wavoret::Common::Settings
