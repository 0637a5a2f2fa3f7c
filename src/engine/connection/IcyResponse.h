#pragma once
// A station's answer to the ICY request: collects the response header byte by byte as it arrives and
// sorts it into accepted, redirected or unusable (an answer whose body comes in chunks among them).
// Free of sockets, so station input can be tested alone.

#include "IcyAnalyzer.h"

#include <QString>

#include <array>

namespace Wavoret::Controller::Stream {

// 0: "200", "30X" or empty; 1: redirect target, or after Connect the mirror from the list;
// 2: the whole header of an accepted answer; 3: after Connect the station's name.
using ConnectionResult = std::array<QString, 4>;

class IcyResponse {
public:
    // A header that has not ended by then is no ICY header.
    static constexpr int MAX_HEADER_BYTES = 16 * 1024;
    // The metadata interval sizes the pack and every channel: a pack must hold the 64-byte
    // characteristic sequence, and a station cannot make us allocate without bound.
    static constexpr quint32 MIN_METAINT = 64;
    static constexpr quint32 MAX_METAINT = 128 * 1024;

    static inline const QString ACCEPTED = QStringLiteral("200");
    static inline const QString REDIRECTED = QStringLiteral("30X");

    // Takes the next byte of the answer; true once it has ended the header.
    bool AddHeaderByte(char byte);
    // No byte may follow: the header is over its size limit.
    bool Full() const { return header.size() >= MAX_HEADER_BYTES; }
    const QString &Header() const { return header; }

    // Throws std::invalid_argument, as the header lookups do, for an unreadable icy-metaint line.
    ConnectionResult Classify(const QString &icyHeader) const;

private:
    Common::IcyAnalyzer::IcyAnalyzer icyAnalyzer;
    QString header;
};

} // namespace Wavoret::Controller::Stream
