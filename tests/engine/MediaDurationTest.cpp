// How long a recorded file plays, as the recordings list shows it.

#include "engine/tags/MediaDuration.h"

#include "AudioFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Wavoret::Common::ShoutCast;
using namespace Wavoret::Testing;

namespace {

// seconds of tone, encoded at kbps, as bytes
QByteArray Mp3Of(const QTemporaryDir &folder, double seconds, int kbps)
{
    const QString name = QStringLiteral("%1s-%2k").arg(seconds).arg(kbps);
    const QString part = folder.filePath(name);
    if (!QDir().mkpath(part))
        return {};
    const QString wav = MakeToneSilenceTone(part, seconds / 2, 0, seconds / 2);
    return wav.isEmpty() ? QByteArray() : ReadAll(EncodeMp3(wav, QDir(part).filePath(QStringLiteral("x.mp3")), kbps));
}

// What an encoder's information frame says in place of the first frame: frames, then bytes.
QByteArray WithInformationFrame(QByteArray mp3, quint32 frames)
{
    QByteArray counts;
    for (const quint32 value : {frames, quint32(mp3.size())}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            counts += char((value >> shift) & 0xff);
        }
    }
    return mp3.replace(4 + 32, 16, QByteArray("Xing\0\0\0\x03", 8) + counts);
}

} // namespace

TEST(MediaDurationTest, AFilesLengthComesFromItsFrames)
{
    QTemporaryDir folder;
    const QByteArray fast = Mp3Of(folder, 6, 128);
    const QByteArray slow = Mp3Of(folder, 4, 64);
    ASSERT_FALSE(fast.isEmpty());
    ASSERT_FALSE(slow.isEmpty());
    // a recording's own tag, as a continuous file begins
    QByteArray tag("ID3\x03\x00\x00\x00\x00\x00\x0a", 10);
    tag += QByteArray(10, '\0');
    const struct {
        const char *name;
        QByteArray bytes;
        qint64 milliseconds;
    } cases[] = {
        {"one rate", fast, 6000},
        {"the rate halved midway", fast + slow, 10000},
        {"tagged, the rate halved midway", tag + fast + slow, 10000},
        {"no frames", QByteArray(4096, '\xff'), 0},
        // 115 frames of 1152 samples at 44.1 kHz
        {"an information frame's count", WithInformationFrame(fast, 115), 3004},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.filePath(QStringLiteral("recording.mp3"));
        ASSERT_TRUE(WriteAll(file, c.bytes));
        // the encoder rounds up to whole frames and adds its delay: a few frames more than the tone
        EXPECT_NEAR(MediaDuration::Milliseconds(file), c.milliseconds, 100);
    }
}
