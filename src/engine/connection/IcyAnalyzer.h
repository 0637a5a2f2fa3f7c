#pragma once
// Reads values out of a station's ICY response header and out of its in-band metadata text, and
// names continuous recordings after their station.

#include <QString>

namespace Wavoret::Common::IcyAnalyzer {

class IcyAnalyzer {
public:
    // The header lookups throw std::invalid_argument when the matching line holds no value or the
    // number does not parse; an absent key gives 0 or the empty text.
    quint32 GetIcyMetaint(const QString &headers) const;
    // Bits per second.
    quint32 GetIcyBitrate(const QString &headers) const;
    QString GetIcyStreamType(const QString &headers) const;

    QString GetIcyTegChangeName(const QString &header) const;
    QString GetIcyNameForContinueSaving(const QString &streamName) const;
};

} // namespace Wavoret::Common::IcyAnalyzer
