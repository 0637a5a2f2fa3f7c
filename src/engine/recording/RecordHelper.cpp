/*
 * Builds names for temporary files from a fixed marker table, and reads ranges out of a ring file
 * addressed by absolute stream positions. Both range readers turn the position into a file offset
 * with GetPositionAtRing, read towards the end of the file and go on at offset 0. RecordHelper has
 * no fields, so calls share nothing but the devices passed in. A reader moves the source's
 * position until it returns, so nothing else may use that device meanwhile.
 */
#include "RecordHelper.h"

#include "PositionKeeper.h"

#include "common/NameCleaner.h"

#include <QCryptographicHash>
#include <QIODevice>

#include <algorithm>

namespace Wavoret::Common::ShoutCast {

namespace {

// The start-up clean-up recognises temporary files by these literals: never change them.
QString MarkerOf(const QString &format)
{
    static const struct {
        const char *format;
        const char *marker;
    } markers[] = {
        {"IDLING", "aWRsaW5n"},
        {"CUT", "dGVtcGN1dGZpbGU="},
        {"CONTINUE", "dGVtcGNvbnRpbnVlZmlsZQ=="},
        {"MP3", "bXAz"},
        {"WAV", "d2F2"},
        {"AAC", "YWFj"},
        {"AACP", "YWFjcA=="},
    };
    for (const auto &entry : markers) {
        if (format == QLatin1String(entry.format)) {
            return QString::fromLatin1(entry.marker);
        }
    }
    return {};
}

// Standard base64 carries "/", which no file name may hold; a long result name gives a base64
// text longer than a file name may be. The digest keeps names of different results apart.
QString WithUniquePart(const QString &head, const QString &uniqueName)
{
    // The text "ab+/" becomes "ab-_". The length is taken in UTF-8 bytes of head and part
    // together. The digest is made from the unchanged uniqueName and has 44 characters however
    // long the name is; unlike the replaced text, it cannot be turned back into the name.
    QString part = uniqueName;
    part.replace(QLatin1Char('+'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('_'));
    if ((head + part).toUtf8().size() > NameCleaner::MAX_NAME_BYTES) {
        part = QString::fromLatin1(QCryptographicHash::hash(uniqueName.toUtf8(), QCryptographicHash::Sha256)
                                       .toBase64(QByteArray::Base64UrlEncoding));
    }
    return head + part;
}

} // namespace

QString RecordHelper::GetTempFileName(const QString &format, const QString &guid, const QString &uniqueName) const
{
    const QString marker = MarkerOf(format);
    if (marker.isEmpty()) {
        return {};
    }
    const QString head = QLatin1Char('~') + marker + QLatin1Char('-');
    if (format == QLatin1String("CUT")) {
        return WithUniquePart(head + guid, uniqueName);
    }
    // guid is left out here, so the same uniqueName gives the same file name every time.
    if (format == QLatin1String("CONTINUE")) {
        return WithUniquePart(head, uniqueName);
    }
    return head + guid;
}

// With a ring of 1000 bytes, position 2500 lies at offset 500. A negative position would give a
// negative offset.
std::int64_t RecordHelper::GetPositionAtRing(std::int64_t position, std::int64_t ringLength) const
{
    return ringLength > 0 ? position % ringLength : 0;
}

// Counts the full passes over the ring before position (2 for position 2500 in 1000 bytes); the
// quotient must fit into 32 bits.
std::int32_t RecordHelper::GetNumberOfRing(std::int64_t position, std::int64_t ringLength) const
{
    return ringLength > 0 ? static_cast<std::int32_t>(position / ringLength) : 0;
}

bool RecordHelper::CheckRange(std::int64_t beginPosition, std::int64_t endPosition,
                              std::int64_t possibleRingMinPosition, std::int64_t possibleRingMaxPosition) const
{
    return beginPosition >= possibleRingMinPosition && endPosition <= possibleRingMaxPosition;
}

bool RecordHelper::GetSequenceBytes(QIODevice &sourceStream, std::int64_t sourceBeginPosition,
                                    std::int64_t ringLength, QByteArray &resultBytes) const
{
    if (ringLength <= 0) {
        return false;
    }
    PositionKeeper keeper(sourceStream);
    if (!sourceStream.seek(GetPositionAtRing(sourceBeginPosition, ringLength))) {
        return false;
    }
    const qint64 wanted = resultBytes.size();
    const qint64 first = sourceStream.read(resultBytes.data(), wanted);
    if (first < 0) {
        return false;
    }
    // A short read is taken for the end of the file, so the wrap follows the file's real length
    // and not ringLength. For 400 bytes wanted at offset 700 of a full 1000-byte ring, 300 come
    // from here and 100 from offset 0.
    if (first < wanted) {
        if (!sourceStream.seek(0)) {
            return false;
        }
        return sourceStream.read(resultBytes.data() + first, wanted - first) == wanted - first;
    }
    return true;
}

bool RecordHelper::CopyStreams(QIODevice &sourceStream, QIODevice &destinationStream,
                               std::int64_t sourceBeginPosition, std::int64_t neededLength,
                               std::int64_t ringLength, QByteArray &buffer) const
{
    // Tested before the ring, so that copying nothing succeeds even when there is no ring.
    if (neededLength <= 0) {
        return true;
    }
    if (ringLength <= 0 || buffer.isEmpty()) {
        return false;
    }
    PositionKeeper keeper(sourceStream);
    if (!sourceStream.seek(GetPositionAtRing(sourceBeginPosition, ringLength))) {
        return false;
    }
    std::int64_t copied = 0;
    qint64 chunk = std::min<qint64>(buffer.size(), neededLength);
    int emptyReadsInARow = 0;
    while (copied < neededLength) {
        const qint64 read = sourceStream.read(buffer.data(), chunk);
        if (read < 0) {
            return false;
        }
        if (read == 0) {
            // The end of the ring file: go on at its start. A second empty read means the ring
            // holds nothing there, and we must not spin under the record lock.
            if (++emptyReadsInARow == 2 || !sourceStream.seek(0)) {
                return false;
            }
            continue;
        }
        emptyReadsInARow = 0;
        // After a failure here or in a later read, the bytes already written stay in
        // destinationStream.
        if (destinationStream.write(buffer.constData(), read) != read) {
            return false;
        }
        copied += read;
        // Trims the last read to what is still needed: without a wrap, 2500 bytes through a
        // 1000-byte buffer go as 1000, 1000 and 500.
        chunk = std::min<qint64>(chunk, neededLength - copied);
    }
    return true;
}

} // namespace Wavoret::Common::ShoutCast
