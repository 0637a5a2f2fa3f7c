#pragma once
// Names the temporary files of a recording, maps absolute stream positions onto the ring file and
// copies ranges out of the ring, wrapping where the ring file ends.
//
// Positions are absolute stream byte counts; position p lies at offset p % ringLength in the ring
// file. The ring operations need ringLength > 0 (the mapping answers 0, the copies false, for 0).
// The copies put the source back where it was on every path, because the ring writer goes on
// writing at that position.

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

namespace Wavoret::Common::ShoutCast {

class RecordHelper {
public:
    // "~" + marker + "-" + ... for "IDLING", "CUT", "CONTINUE", "MP3", "WAV", "AAC", "AACP" (exact
    // case); empty for any other format. uniqueName (used by "CUT" and "CONTINUE") is the base64
    // form of the result name; it is written in the file-safe alphabet ("-" and "_" for "+" and
    // "/"), and replaced by a digest of itself when the whole name would be too long for a file.
    // The start-up clean-up reads a continuous recording's result name back from it.
    QString GetTempFileName(const QString &format, const QString &guid, const QString &uniqueName) const;

    std::int64_t GetPositionAtRing(std::int64_t position, std::int64_t ringLength) const;
    std::int32_t GetNumberOfRing(std::int64_t position, std::int64_t ringLength) const;
    // Both bounds inclusive.
    bool CheckRange(std::int64_t beginPosition, std::int64_t endPosition, std::int64_t possibleRingMinPosition,
                    std::int64_t possibleRingMaxPosition) const;

    // Fills all of resultBytes from the ring, starting at sourceBeginPosition and continuing at
    // offset 0 when the ring file ends first. False when the bytes could not all be read.
    [[nodiscard]] bool GetSequenceBytes(QIODevice &sourceStream, std::int64_t sourceBeginPosition,
                                        std::int64_t ringLength, QByteArray &resultBytes) const;

    // Appends neededLength bytes of the ring, from sourceBeginPosition on, to destinationStream at
    // its current position, through buffer (its size is the chunk). True when all were copied
    // (also for neededLength <= 0, which copies nothing); false on a read or write failure or
    // when the ring yields nothing even after the wrap.
    [[nodiscard]] bool CopyStreams(QIODevice &sourceStream, QIODevice &destinationStream,
                                   std::int64_t sourceBeginPosition, std::int64_t neededLength,
                                   std::int64_t ringLength, QByteArray &buffer) const;
};

} // namespace Wavoret::Common::ShoutCast
