/*
 * Keeps the stream filters as text in one array behind one mutex, so getters and setters may be
 * called from different threads. A macro writes each accessor pair, and GetStreamFormat derives
 * its result from the two format states.
 */
#include "ApiRequestsSettings.h"

#include <mutex>

namespace Wavoret::Api::Requests {

namespace {

// Indexes into values. COUNT gives the array its size and must stay last.
enum Value { MP3_STATE, AAC_STATE, MP3_QUALITY, AAC_QUALITY, BEST, FORMAT, BLACKLISTED, DEFAULT, ALL, CUSTOM, COUNT };

std::mutex valuesMutex;
QString values[COUNT];

// Returns a copy made under the lock, so a later Set does not change what the caller holds.
QString Get(Value which)
{
    std::lock_guard lk(valuesMutex);
    return values[which];
}

void Set(Value which, const QString &value)
{
    std::lock_guard lk(valuesMutex);
    values[which] = value;
}

} // namespace

#define WAVORET_API_SETTING(Name, Which)                                              \
    QString ApiRequestsSettings::Name() { return Get(Which); }                      \
    void ApiRequestsSettings::Set##Name(const QString &value) { Set(Which, value); }

WAVORET_API_SETTING(Mp3StreamFormatState, MP3_STATE)
WAVORET_API_SETTING(AacStreamFormatState, AAC_STATE)
WAVORET_API_SETTING(Mp3StreamMinQuality, MP3_QUALITY)
WAVORET_API_SETTING(AacStreamMinQuality, AAC_QUALITY)
WAVORET_API_SETTING(ShowOnlyBestStreams, BEST)
WAVORET_API_SETTING(StreamFormat, FORMAT)
WAVORET_API_SETTING(ShowBlacklistedStations, BLACKLISTED)
WAVORET_API_SETTING(StreamSettingsDefault, DEFAULT)
WAVORET_API_SETTING(StreamSettingsAll, ALL)
WAVORET_API_SETTING(StreamSettingsCustom, CUSTOM)

#undef WAVORET_API_SETTING

QString ApiRequestsSettings::GetStreamFormat()
{
    const QString mp3 = Mp3StreamFormatState();
    const QString aac = AacStreamFormatState();
    if (mp3 == QLatin1String("1") && aac == QLatin1String("0")) {
        return QStringLiteral("mp3");
    }
    if (mp3 == QLatin1String("0") && aac == QLatin1String("1")) {
        return QStringLiteral("aac");
    }
    // Unset states are empty text, so this is also the result before anything has been set. The
    // stored StreamFormat value plays no part.
    return QStringLiteral("mp3,aac");
}

} // namespace Wavoret::Api::Requests
