#pragma once
// Small recordings for the recording tab's tests, in the folders the tab reads: MP3 files of a few
// CBR frames (a first frame whose Xing header may claim any length), ADTS files, ID3 tags written as
// the program writes them. Each file is born after the one before, so the newest is the last made.

#include "TaskRunner.h"

#include "common/FolderWorker.h"
#include "engine/tags/ID3Helper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <optional>

namespace Wavoret::Testing {

class RecordingFiles {
public:
    using ID3Items = Common::ShoutCast::ID3Items;

    static constexpr int MP3_FRAME_SIZE = 417; // MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, stereo
    static constexpr double MP3_FRAME_MS = 1152 * 1000.0 / 44100;

    static QString CutFolder() { return Folder(QStringLiteral("individual")); }
    static QString StreamFolder() { return Folder(QStringLiteral("continual")); }

    // An MP3 whose audio claims that many milliseconds (through a Xing header), tagged when tags are given.
    static QString Mp3(const QString &folder, const QString &name, std::optional<ID3Items> tags = std::nullopt,
                       qint64 claimedMs = 2000)
    {
        const auto frames = static_cast<quint32>(claimedMs / MP3_FRAME_MS + 0.5);
        QByteArray audio = Mp3Frame();
        audio.replace(36, 16, QByteArray("Xing\0\0\0\x03", 8) + BigEndian(frames) + BigEndian(frames * MP3_FRAME_SIZE));
        for (int i = 0; i < 4; ++i)
            audio += Mp3Frame();
        return Write(folder, name, audio, std::move(tags));
    }

    // An ADTS file of that many frames of 1024 samples at 44.1 kHz.
    static QString Aac(const QString &folder, const QString &name, int frames)
    {
        const int length = 32;
        QByteArray frame(length, '\0');
        const char header[] = {char(0xFF), char(0xF1), char(0x50), char(0x80 | (length >> 11)), char((length >> 3) & 0xFF),
                               char(((length & 7) << 5) | 0x1F), char(0xFC)};
        frame.replace(0, 7, QByteArray(header, 7));
        return Write(folder, name, frame.repeated(frames), std::nullopt);
    }

    static QString Write(const QString &folder, const QString &name, const QByteArray &bytes, std::optional<ID3Items> tags)
    {
        // creation times are kept to the millisecond: the next file is born later
        QThread::msleep(15);
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
        file.close();
        if (tags) {
            Common::ShoutCast::ID3Helper helper;
            EXPECT_EQ(RunTask(helper.WriteTags(path, *tags)), std::optional<bool>(true)) << path.toStdString();
        }
        return path;
    }

    static ID3Items Tags(const QString &artist, const QString &title, const QString &source = {})
    {
        ID3Items items;
        items.Artist = artist;
        items.Title = title;
        items.FileTakenFromResource = source;
        return items;
    }

private:
    static QString Folder(const QString &kind)
    {
        const Common::FolderWorker folders;
        return RunTask(folders.GetFolderForRecording(QStringLiteral("radio"), kind)).value_or(QString());
    }

    static QByteArray Mp3Frame()
    {
        QByteArray frame(MP3_FRAME_SIZE, '\0');
        frame[0] = char(0xFF);
        frame[1] = char(0xFB);
        frame[2] = char(0x90);
        frame[3] = char(0x00);
        return frame;
    }

    static QByteArray BigEndian(quint32 value)
    {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (24 - 8 * i));
        return bytes;
    }
};

} // namespace Wavoret::Testing
