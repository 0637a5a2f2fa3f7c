#pragma once
// Process-wide copies of the stream filters that directory requests put into their addresses, and the
// stream format derived from them. Safe to read and set from any thread.

#include <QString>

namespace Wavoret::Api::Requests {

class ApiRequestsSettings {
public:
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
    static QString StreamFormat();
    static void SetStreamFormat(const QString &value);
    static QString ShowBlacklistedStations();
    static void SetShowBlacklistedStations(const QString &value);
    static QString StreamSettingsDefault();
    static void SetStreamSettingsDefault(const QString &value);
    static QString StreamSettingsAll();
    static void SetStreamSettingsAll(const QString &value);
    static QString StreamSettingsCustom();
    static void SetStreamSettingsCustom(const QString &value);

    // "mp3", "aac", or "mp3,aac" for both, neither or any other pair of states.
    static QString GetStreamFormat();
};

} // namespace Wavoret::Api::Requests
