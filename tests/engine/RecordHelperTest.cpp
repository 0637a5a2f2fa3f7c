/*
 * Checks the ring-file helper on its own, with no recorder running: the temporary names it builds,
 * the mapping of an absolute stream position to an offset and a lap, and the copying of bytes out
 * of a ring that wraps. RingBytes fills a ring with a known pattern and Expected works out the
 * wanted bytes one at a time with a plain remainder, so the helper's block copying is measured
 * against simpler arithmetic. The copy tests park the ring at an odd position first and look for
 * it afterwards, because reading must not move the place where a writer would go on. The last test
 * feeds rings and buffers that can give no bytes and wants a plain false.
 */
#include "engine/recording/RecordHelper.h"

#include "common/NameCleaner.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Wavoret::Common::ShoutCast;

namespace {

const QString GUID = QStringLiteral("2f1c7a52-9b1e-4e43-a8f0-5c3d2b1a0e99");

// A ring file whose byte at offset i is i % 251, so any misplaced byte shows.
QByteArray RingBytes(qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i) {
        // 251 divides neither the ring lengths nor the buffer sizes used below, so the pattern
        // breaks at the wrap: in a ring of 1000, offset 999 holds 246 and offset 0 holds 0. A
        // block repeated or skipped by a whole buffer therefore shows too.
        bytes[i] = static_cast<char>(i % 251);
    }
    return bytes;
}

// What reading `length` bytes from absolute position `begin` of a full ring must give.
QByteArray Expected(const QByteArray &ring, qint64 begin, qint64 length)
{
    QByteArray out;
    for (qint64 i = 0; i < length; ++i) {
        // With a ring of 1000 and begin 2990 this takes offsets 990 to 999, then goes on from 0.
        out.append(ring[(begin + i) % ring.size()]);
    }
    return out;
}

} // namespace

TEST(RecordHelper, TemporaryNames)
{
    const RecordHelper helper;
    struct Case {
        const char *format;
        QString unique;
        QString name;
    };
    // IDLING and the plain formats build on the GUID alone, CUT on the GUID and the unique part,
    // CONTINUE on the unique part alone. The format must match exactly, case included; an unknown
    // one gives an empty name.
    const Case cases[] = {
        {"IDLING", "ignored", "~aWRsaW5n-" + GUID},
        {"CUT", "QUNEQyAtIFQuTi5ULi5tcDM=", "~dGVtcGN1dGZpbGU=-" + GUID + "QUNEQyAtIFQuTi5ULi5tcDM="},
        {"CONTINUE", "UmFkaW8gWA==", "~dGVtcGNvbnRpbnVlZmlsZQ==-UmFkaW8gWA=="},
        {"MP3", "", "~bXAz-" + GUID},
        {"WAV", "", "~d2F2-" + GUID},
        {"AAC", "", "~YWFj-" + GUID},
        {"AACP", "", "~YWFjcA==-" + GUID},
        // standard base64 of a result name may hold "/" and "+": never in a file name
        {"CUT", "w7/Dvi+/", "~dGVtcGN1dGZpbGU=-" + GUID + "w7_Dvi-_"},
        {"CONTINUE", "a/b+c", "~dGVtcGNvbnRpbnVlZmlsZQ==-a_b-c"},
        {"cut", "x", ""},
        {"Idling", "", ""},
        {"", "", ""},
        {"OGG", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(helper.GetTempFileName(QString::fromLatin1(c.format), GUID, c.unique), c.name) << c.format;
    }
}

TEST(RecordHelper, LongUniquePartStillGivesADistinctValidFileName)
{
    const RecordHelper helper;
    // The two unique parts share their first 400 characters, so merely cutting them to length
    // would give both recordings the same file name.
    const QString longA = QString(400, QLatin1Char('A')) + QStringLiteral("/+");
    const QString longB = QString(400, QLatin1Char('A')) + QStringLiteral("B=");
    for (const char *format : {"CUT", "CONTINUE"}) {
        const QString a = helper.GetTempFileName(QString::fromLatin1(format), GUID, longA);
        const QString b = helper.GetTempFileName(QString::fromLatin1(format), GUID, longB);
        // An empty unique part leaves the fixed beginning, which a shortened name must keep.
        const QString prefix = helper.GetTempFileName(QString::fromLatin1(format), GUID, QString());
        EXPECT_LE(a.toUtf8().size(), Wavoret::Common::NameCleaner::MAX_NAME_BYTES) << format;
        EXPECT_TRUE(a.startsWith(prefix)) << format;
        EXPECT_FALSE(a.contains(QLatin1Char('/'))) << format;
        EXPECT_NE(a, b) << format;
        // The same input must give the same name again, so shortening may not depend on chance or
        // on a counter.
        EXPECT_EQ(a, helper.GetTempFileName(QString::fromLatin1(format), GUID, longA)) << format;

        // the name really can be created
        QTemporaryDir dir;
        QFile file(dir.filePath(a));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << format << " " << file.errorString().toStdString();
    }
}

TEST(RecordHelper, PositionsOnTheRing)
{
    const RecordHelper helper;
    struct Case {
        std::int64_t position;
        std::int64_t ring;
        std::int64_t offset;
        std::int32_t lap;
    };
    // The offset is the remainder and the lap the quotient: 28,816,000 on a ring of 28,800,000 is
    // one full lap and 16,000 bytes. A position equal to the ring length already belongs to the
    // next lap, at offset 0.
    const Case cases[] = {
        {0, 28'800'000, 0, 0},
        {28'799'999, 28'800'000, 28'799'999, 0},
        {28'800'000, 28'800'000, 0, 1},
        {28'816'000, 28'800'000, 16'000, 1},
        {10'000'000'000LL, 28'800'000, 10'000'000'000LL % 28'800'000, 347},
        {-5, 100, -5, 0},  // signed remainder, as the callers expect
        {12345, 0, 0, 0},  // no ring: no division
    };
    for (const Case &c : cases) {
        EXPECT_EQ(helper.GetPositionAtRing(c.position, c.ring), c.offset) << c.position;
        EXPECT_EQ(helper.GetNumberOfRing(c.position, c.ring), c.lap) << c.position;
    }

    struct Range {
        std::int64_t begin, end, min, max;
        bool inside;
    };
    const Range ranges[] = {
        {100, 200, 100, 200, true},  // both bounds inclusive
        {99, 200, 100, 200, false},
        {100, 201, 100, 200, false},
        {150, 160, 100, 200, true},
    };
    for (const Range &r : ranges) {
        EXPECT_EQ(helper.CheckRange(r.begin, r.end, r.min, r.max), r.inside) << r.begin << ".." << r.end;
    }
}

TEST(RecordHelper, SequenceWrapsAtTheRingEndAndKeepsThePosition)
{
    const RecordHelper helper;
    const qint64 ringLength = 1000;
    QByteArray ringBytes = RingBytes(ringLength);
    QBuffer ring(&ringBytes);
    ASSERT_TRUE(ring.open(QIODevice::ReadWrite));

    // The starts cover a wrap after 10 bytes (2990), a read well inside, a read that ends exactly
    // on the ring's last byte (872 + 128 = 1000) and the very beginning.
    for (const qint64 begin : {qint64(3 * ringLength - 10), qint64(500), qint64(ringLength - 128), qint64(0)}) {
        ASSERT_TRUE(ring.seek(777));
        // The size of the array is the number of bytes asked for; there is no separate length
        // argument.
        QByteArray sequence(128, '\0');
        ASSERT_TRUE(helper.GetSequenceBytes(ring, begin, ringLength, sequence)) << begin;
        EXPECT_EQ(sequence, Expected(ringBytes, begin, 128)) << begin;
        EXPECT_EQ(ring.pos(), 777) << begin;
    }
}

TEST(RecordHelper, CopiesRangesAcrossTheWrapByteForByte)
{
    const RecordHelper helper;
    const qint64 ringLength = 10'000;
    QTemporaryDir dir;
    const QString ringPath = dir.filePath(QStringLiteral("ring"));
    const QByteArray ringBytes = RingBytes(ringLength);
    {
        // The inner scope closes the file, so its bytes are written out before the ring is opened
        // through a second handle.
        QFile file(ringPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(ringBytes), ringLength);
    }
    QFile ring(ringPath);
    ASSERT_TRUE(ring.open(QIODevice::ReadWrite));

    struct Case {
        const char *name;
        qint64 begin;
        qint64 length;
        int buffer;
    };
    // Across the end, 28,766 lies at offset 8766: 1234 bytes remain before the wrap and 2766
    // follow from the start, and neither part is a multiple of the 777-byte buffer. The whole ring
    // from the middle is two parts of 5000, each smaller than its buffer, so a read must stop at
    // the ring's end even when the buffer has room.
    const Case cases[] = {
        {"inside the ring", 2 * ringLength + 100, 5000, 4096},
        {"across the end", 3 * ringLength - 1234, 4000, 777},
        {"ends exactly at the end", ringLength - 4096, 4096, 4096},
        {"shorter than the buffer", 3 * ringLength + 100, 20, 8192},
        {"shorter than the buffer, across the end", 9990, 20, 8192},
        {"the whole ring from the middle", 5 * ringLength + 5000, ringLength, 8192},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(ring.seek(4321));
        QByteArray out = "head";
        QBuffer destination(&out);
        ASSERT_TRUE(destination.open(QIODevice::ReadWrite));
        // A freshly opened buffer stands at 0; without this seek the copy would overwrite "head"
        // instead of following it.
        ASSERT_TRUE(destination.seek(destination.size()));
        QByteArray buffer(c.buffer, '\0');
        ASSERT_TRUE(helper.CopyStreams(ring, destination, c.begin, c.length, ringLength, buffer)) << c.name;
        EXPECT_EQ(out, "head" + Expected(ringBytes, c.begin, c.length)) << c.name;
        EXPECT_EQ(ring.pos(), 4321) << c.name;
    }

    QByteArray untouched = "keep";
    QBuffer destination(&untouched);
    ASSERT_TRUE(destination.open(QIODevice::ReadWrite));
    QByteArray buffer(4096, '\0');
    // A length of zero is a success that writes nothing. The destination stands at 0, so a stray
    // byte would damage "keep".
    EXPECT_TRUE(helper.CopyStreams(ring, destination, 100, 0, ringLength, buffer));
    EXPECT_EQ(untouched, "keep");
}

TEST(RecordHelper, FailsInsteadOfSpinningOrReadingNothing)
{
    const RecordHelper helper;
    QByteArray empty;
    QBuffer emptyRing(&empty);
    ASSERT_TRUE(emptyRing.open(QIODevice::ReadOnly));
    QByteArray small = RingBytes(100);
    QBuffer smallRing(&small);
    ASSERT_TRUE(smallRing.open(QIODevice::ReadOnly));
    QBuffer closedRing;

    struct Case {
        const char *name;
        QIODevice *ring;
        qint64 ringLength;
        int buffer;
    };
    // An empty ring file returns no bytes however often it is read, so a loop that waits for
    // progress would never end. A ring length of zero leaves no remainder to take, and an empty
    // buffer can carry nothing from one side to the other.
    const Case cases[] = {
        {"empty ring file", &emptyRing, 1000, 4096},
        {"zero ring length", &smallRing, 0, 4096},
        {"ring not open", &closedRing, 100, 4096},
        {"no buffer", &smallRing, 100, 0},
    };
    for (const Case &c : cases) {
        QByteArray out;
        QBuffer destination(&out);
        ASSERT_TRUE(destination.open(QIODevice::WriteOnly));
        QByteArray buffer(c.buffer, '\0');
        EXPECT_FALSE(helper.CopyStreams(*c.ring, destination, 10, 50, c.ringLength, buffer)) << c.name;
        // GetSequenceBytes takes no copy buffer, so the last case would be an ordinary read for
        // it: 64 bytes from offset 10 fit into the ring of 100.
        if (c.buffer > 0) {
            QByteArray sequence(64, '\0');
            EXPECT_FALSE(helper.GetSequenceBytes(*c.ring, 10, c.ringLength, sequence)) << c.name;
        }
    }
}
