/*
 * Runs command line tools to make test audio, and reads and writes whole files. RunTool starts one
 * program and waits for it; the makers build on it and hand back the path of the file they made,
 * or an empty string when a tool failed. A failure is reported to the running test without ending
 * it, so callers have to check what they get.
 */
#include "AudioFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace Wavoret::Testing {

bool RunTool(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(program, arguments);
    // The program has 60 000 ms, one minute, to finish; one that takes longer counts as not run
    // and is killed when process goes out of scope.
    if (!process.waitForStarted() || !process.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not run";
        return false;
    }
    // Filled before the exit code is checked, so the caller gets the output of a failed program
    // too.
    if (output != nullptr) {
        *output = process.readAllStandardOutput();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

QString MakeToneSilenceTone(const QString &folder, double toneSeconds, double silenceSeconds, double afterSeconds)
{
    const QDir dir(folder);
    const QString first = dir.filePath(QStringLiteral("first.wav"));
    const QString after = dir.filePath(QStringLiteral("after.wav"));
    const QString joined = dir.filePath(QStringLiteral("joined.wav"));
    // -n stands for no input file, since synth makes the sound itself; rate and channels then
    // apply to the output file named next.
    const QStringList format{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                             QStringLiteral("2")};
    const auto tone = [](double seconds) {
        return QStringList{QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                           QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.5")};
    };
    // The silence is padded onto the end of the first tone: 2 s of tone and 1 s of silence make a
    // first.wav of 3 s. A failed step skips the rest, as joining needs both files.
    if (!RunTool(QStringLiteral("sox"), format + QStringList{first} + tone(toneSeconds)
                                            + QStringList{QStringLiteral("pad"), QStringLiteral("0"),
                                                          QString::number(silenceSeconds)})
        || !RunTool(QStringLiteral("sox"), format + QStringList{after} + tone(afterSeconds))
        || !RunTool(QStringLiteral("sox"), {first, after, joined})) {
        return {};
    }
    return joined;
}

QString EncodeMp3(const QString &wav, const QString &mp3, int kbps)
{
    return RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"), QString::number(kbps),
                                            QStringLiteral("-t"), wav, mp3})
        ? mp3
        : QString();
}

QString EncodeAdts(const QString &wav, const QString &aac)
{
    // -nostdin and -y keep ffmpeg from waiting for an answer when the output file exists; -f adts
    // sets the format whatever the file is called.
    return RunTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                                              QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), wav,
                                              QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                                              QStringLiteral("128k"), QStringLiteral("-f"), QStringLiteral("adts"), aac})
        ? aac
        : QString();
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace Wavoret::Testing
