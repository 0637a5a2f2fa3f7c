// Recording stations against the stand-in as a station controller wires it: the reader feeds the
// recorder, the session's event channel brings the track events, and every song the stand-in
// realigns is cut out of the ring. The files are checked against the bytes the stand-in served.

#include "StandinControl.h"
#include "StandinFixture.h"
#include "StandinServed.h"
#include "AudioBehindTag.h"
#include "TaskRunner.h"

#include "engine/box/StreamInfoBox.h"
#include "engine/connection/ServiceStreamReports.h"
#include "engine/reader/ReaderModule.h"
#include "engine/recorder/RecorderModule.h"
#include "engine/state/StateModule.h"

#include "api/xmpp/XmppManager.h"
#include "common/FolderWorker.h"
#include "common/settings/ApplicationSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using namespace Wavoret::Controller::Stream::Streaming;
using namespace Wavoret::Testing;
using Wavoret::Api::Events::XmppManager;
using Wavoret::Common::FolderWorker;
using Wavoret::Common::ShadowRecorderState;

namespace {

// The songs of these lengths and longer are kept.
constexpr int MINIMUM_SECONDS = 14;
// Occurrences 0 and 1 of a connection are never realigned (the first boundary seen has no begun song).
constexpr int FIRST_CUT = 2;
constexpr int LAST_CUT = 5;
constexpr qint64 SEQUENCE = 64;

QJsonValue Control(const QByteArray &method, const QByteArray &path, const QByteArray &body = {})
{
    const QJsonDocument answer = QJsonDocument::fromJson(StandinControl::Call(method, path, body));
    return answer.isArray() ? QJsonValue(answer.array()) : QJsonValue(answer.object());
}

QJsonObject Find(const QJsonArray &items, const std::function<bool(const QJsonObject &)> &match)
{
    for (const auto &item : items) {
        if (match(item.toObject())) {
            return item.toObject();
        }
    }
    return {};
}

QString Listing(const QString &tool, const QString &path)
{
    QProcess process;
    process.start(tool, {QStringLiteral("-l"), path});
    EXPECT_TRUE(process.waitForFinished(10000)) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The name a song's file gets from its artist and title.
QString SongFileName(const QString &title, const QString &extension)
{
    QString name = title;
    name.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")));
    return name + extension;
}

struct Recording {
    Recording(const char *uid, const char *display) : uid(uid), display(display) {}
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;
    // Also when the test ends early: nothing may go on running into freed objects.
    ~Recording() { Stop(); }

    void Stop()
    {
        if (recorder && recorder->Status() == Wavoret::Common::RecorderState::STARTED) {
            EXPECT_TRUE(RunTask(recorder->StopRecorderModule()));
        }
        if (reader) {
            EXPECT_TRUE(RunTask(reader->Destroy()));
        }
        recorder.reset();
        reader.reset();
    }

    const char *uid;
    const char *display;
    std::unique_ptr<ReaderModule> reader;
    std::unique_ptr<StreamInfoBox> box;
    StateModule state;
    std::unique_ptr<RecorderModule> recorder;
    QJsonObject connection;
};

// The cut song of this recording with that "artist - title".
std::shared_ptr<StoredFile> StoredSong(const Recording &r, const QString &title)
{
    for (const auto &file : r.recorder->FilesHolder()->StreamCutFiles().StoredFiles()) {
        if (file->Artist() + QStringLiteral(" - ") + file->Title() == title) {
            return file;
        }
    }
    return nullptr;
}

class EngineRecordingTest : public StandinFixture {
protected:
    void TearDown() override
    {
        XmppManager::Instance().DissconnectFromXMPPServer();
        StandinFixture::TearDown();
    }
};

} // namespace

TEST_F(EngineRecordingTest, SongsAreCutAtTheAnnouncedPositionsAndTheStreamIsRecordedWhole)
{
    ASSERT_FALSE(qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty()) << "run inside tools/standin/run";
    Control("POST", "/pacing", R"({"mode":"fast"})");
    Wavoret::Common::Settings::ApplicationSettings::SetMinimumLengthOfRecordedSong(QString::number(MINIMUM_SECONDS));
    ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
    const QString cutFolder =
        RunTask(FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual"))).value();
    const QString continueFolder =
        RunTask(FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("continual"))).value();

    const OpenedSession session = OpenAnonymousSession();
    ASSERT_FALSE(session.Id().isEmpty());
    XmppManager::Instance().SetReconnectTry(0);
    XmppManager::Instance().ConnectToXMPPServer(session.session->jid(), session.Id());
    ASSERT_TRUE(WaitUntil([] { return XmppManager::Instance().IsConnected(); }));

    // MP3 by byte count and by sequence, AAC, and a station whose song titles are hostile
    Recording recordings[] = {{"st-01", "MP3"}, {"st-11", "MP3"}, {"st-04", "AAC"}, {"st-31", "MP3"}};
    auto packLock = std::make_shared<Wavoret::Common::AsyncLock>();
    for (Recording &r : recordings) {
        r.reader = std::make_unique<ReaderModule>(session.Id(), session.server, QString::fromLatin1(r.uid),
                                                  QString::fromLatin1(r.display), packLock,
                                                  std::make_shared<ServiceStreamReports>());
        ASSERT_TRUE(RunTask(r.reader->StartConnectionToTheStation()).value_or(false)) << r.uid;
        r.box = std::make_unique<StreamInfoBox>(session.Id(), session.server, QString::fromLatin1(r.uid),
                                                QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                r.reader->StreamFileExtensionType(), r.reader->IcyMetaint(),
                                                r.reader->Id3BitRate(), 30, r.reader->IcyStationName(), QString());
        r.recorder = std::make_unique<RecorderModule>(r.box.get(), r.reader->RecorderChannel(), &r.state);
        ASSERT_TRUE(RunTask(r.recorder->StartRecorderModule())) << r.uid;
        ASSERT_EQ(r.recorder->Status(), Wavoret::Common::RecorderState::STARTED) << r.uid;
        ASSERT_TRUE(RunTask(r.recorder->ManageRecording(ShadowRecorderState::RECORD_WAIT))) << r.uid;
    }

    // Songs are cut in the order of their realignments: once every song to be kept up to the one after
    // the last checked has its file, the decisions on the songs checked have all been taken.
    for (Recording &r : recordings) {
        const auto cutsDone = [&] {
            const QJsonArray connections = Control("GET", "/connections").toArray();
            r.connection = Find(connections, [&](const QJsonObject &c) {
                return c[QStringLiteral("session")].toString() == session.Id()
                       && c[QStringLiteral("streamUID")].toString() == QLatin1String(r.uid);
            });
            const QJsonArray songs = r.connection[QStringLiteral("songs")].toArray();
            if (songs.size() <= LAST_CUT + 2) {
                return false;
            }
            for (int n = FIRST_CUT; n <= LAST_CUT + 1; ++n) {
                const QJsonObject song = songs.at(n).toObject();
                const qint64 length = song[QStringLiteral("end")].toInteger() - song[QStringLiteral("begin")].toInteger();
                if (length / r.box->ByteRate() >= MINIMUM_SECONDS && !StoredSong(r, song[QStringLiteral("title")].toString())) {
                    return false;
                }
            }
            return true;
        };
        ASSERT_TRUE(WaitUntil(cutsDone, 150s)) << r.uid;
        EXPECT_EQ(r.state.Status()->RecorderStateIndex(), ShadowRecorderState::RECORDING) << r.uid;
    }

    const QJsonArray stations = Control("GET", "/stations").toArray();
    bool someDropped = false;
    for (Recording &r : recordings) {
        SCOPED_TRACE(r.uid);
        ASSERT_TRUE(RunTask(r.recorder->ManageRecording(ShadowRecorderState::IDLINGRECORDING)));
        ASSERT_TRUE(RunTask(r.recorder->RingRecorder()->ProcessStoredFiles(Wavoret::Common::FinishRecordType::SAVE_CONTINUE)));
        const QJsonObject station =
            Find(stations, [&](const QJsonObject &s) { return s[QStringLiteral("streamUID")].toString() == QLatin1String(r.uid); });
        // Every boundary of the songs checked is reported once, the end of the song before and the begin
        // of the song after, at a point within the measured window around the true boundary; the end
        // report carries the bytes at the point, the begin report the bytes after them.
        const QString prefix = QStringLiteral("c") + QString::number(r.connection[QStringLiteral("id")].toInteger());
        QList<std::pair<QJsonObject, bool>> reports;
        QHash<QString, int> reported;
        const auto allReported = [&] {
            reports.clear();
            reported.clear();
            for (const bool isBegin : {true, false}) {
                for (const auto &request : StandinControl::Requests(isBegin ? "trackcutbegin" : "trackcutend")) {
                    const QJsonObject body = StandinControl::Body(request.toObject());
                    const QString songId = body[QStringLiteral("songID")].toString();
                    if (songId.section(QLatin1Char('-'), 0, 0) == prefix) {
                        reports.append({body, isBegin});
                        ++reported[(isBegin ? QStringLiteral("begin ") : QStringLiteral("end ")) + songId];
                    }
                }
            }
            for (int n = FIRST_CUT; n <= LAST_CUT; ++n) {
                const QString id = prefix + QLatin1Char('-') + QString::number(n);
                if (!reported.contains(QStringLiteral("begin ") + id) || !reported.contains(QStringLiteral("end ") + id)) {
                    return false;
                }
            }
            return true;
        };
        // The boundary after a short song was not waited for above: its reports may still be on the way.
        // They are taken before the connection's record, which then covers every song they name.
        EXPECT_TRUE(WaitUntil(allReported)) << QStringList(reported.keys()).join(QLatin1Char(' ')).toStdString();
        r.connection = Find(Control("GET", "/connections").toArray(),
                            [&](const QJsonObject &c) { return c[QStringLiteral("id")] == r.connection[QStringLiteral("id")]; });
        EXPECT_TRUE(r.connection[QStringLiteral("problems")].toArray().isEmpty())
            << QJsonDocument(r.connection[QStringLiteral("problems")].toArray()).toJson().toStdString();
        const QByteArray served = Served(station, r.connection);
        const bool mp3 = r.box->StreamFileExtensionType() == QLatin1String(".mp3");
        const qint64 byteRate = r.box->ByteRate();
        const QJsonArray songs = r.connection[QStringLiteral("songs")].toArray();

        for (const auto &[body, isBegin] : reports) {
            const QString songId = body[QStringLiteral("songID")].toString();
            SCOPED_TRACE(songId.toStdString());
            const QJsonObject song = songs.at(songId.section(QLatin1Char('-'), 1).toInt()).toObject();
            const qint64 at = song[isBegin ? QStringLiteral("begin") : QStringLiteral("end")].toInteger();
            const QJsonObject position = body[QStringLiteral("position")].toObject();
            const qint64 point = position[QStringLiteral("bytecount")].toString().toLongLong();
            const int level = body[QStringLiteral("silenceQualityThresholdLevel")].toInt(-2);
            EXPECT_LE(std::abs(point - at), 2 * byteRate) << point << " for " << at;
            EXPECT_TRUE(level >= -1 && level <= 29) << level;
            EXPECT_EQ(QByteArray::fromBase64(position[QStringLiteral("characteristicSequence")].toString().toLatin1()),
                      served.mid(point + (isBegin ? SEQUENCE : 0), SEQUENCE));
            EXPECT_EQ(reported.value((isBegin ? QStringLiteral("begin ") : QStringLiteral("end ")) + songId), 1);
        }

        for (int n = FIRST_CUT; n <= LAST_CUT; ++n) {
            const QJsonObject song = songs.at(n).toObject();
            SCOPED_TRACE(song[QStringLiteral("songID")].toString().toStdString());
            const qint64 begin = song[QStringLiteral("begin")].toInteger();
            const qint64 end = song[QStringLiteral("end")].toInteger();
            const QString title = song[QStringLiteral("title")].toString();

            const auto stored = StoredSong(r, title);
            if ((end - begin) / byteRate < MINIMUM_SECONDS) {
                EXPECT_FALSE(stored);
                someDropped = true;
                continue;
            }
            ASSERT_TRUE(stored);
            // an MP3 song gets its name once its tag is written
            EXPECT_TRUE(WaitUntil([&] { return stored->IsFinished(); }));
            const QString path = QDir(cutFolder).filePath(stored->ResultFileName());
            // the same song cut on two stations gets a second name
            EXPECT_TRUE(stored->ResultFileName().startsWith(SongFileName(title, QString())))
                << stored->ResultFileName().toStdString();
            if (mp3) {
                EXPECT_TRUE(ReadFileBytes(path).startsWith("ID3"));
                const QString artist = title.section(QStringLiteral(" - "), 0, 0);
                const QString songTitle = title.section(QStringLiteral(" - "), 1);
                const QString mutagen = Listing(QStringLiteral("mid3v2"), path);
                EXPECT_TRUE(mutagen.contains(QStringLiteral("TIT2=") + songTitle)) << mutagen.toStdString();
                EXPECT_TRUE(mutagen.contains(QStringLiteral("TPE1=") + artist)) << mutagen.toStdString();
                const QString id3v2 = Listing(QStringLiteral("id3v2"), path);
                EXPECT_TRUE(id3v2.contains(QStringLiteral("id3v2 tag info"))) << id3v2.toStdString();
                EXPECT_TRUE(id3v2.contains(QStringLiteral("TPE1 (Lead performer(s)/Soloist(s)): ") + artist))
                    << id3v2.toStdString();
            }
            const QByteArray content = ReadFileBytes(path);
            EXPECT_EQ(content.startsWith("ID3"), mp3);
            if (mp3) {
                EXPECT_EQ(content.at(3), 3) << "not ID3v2.3";
            }
            EXPECT_TRUE(AudioBehindTag(content) == served.mid(begin, end - begin))
                << AudioBehindTag(content).size() << " bytes against " << end - begin;
        }

        // The continuous file is one run of the served stream, from a pack boundary on.
        const auto continued = r.recorder->FilesHolder()->StreamContinueFiles().StoredFiles();
        ASSERT_EQ(continued.size(), 1);
        ASSERT_TRUE(continued[0]->IsFinished());
        const QByteArray recorded = ReadFileBytes(QDir(continueFolder).filePath(continued[0]->ResultFileName()));
        EXPECT_EQ(recorded.startsWith("ID3"), mp3);
        const QByteArray audio = AudioBehindTag(recorded);
        // A steady tone repeats its frames, so the file's head alone can match off its true place:
        // each pack boundary where the head matches is tried against the whole file.
        const QByteArray head = audio.left(65536);
        qint64 from = -1;
        for (qint64 at = served.indexOf(head); at >= 0 && from < 0; at = served.indexOf(head, at + 1)) {
            if (at % r.box->MetaInt() == 0 && audio == served.mid(at, audio.size())) {
                from = at;
            }
        }
        EXPECT_GE(from, 0) << "the file is no run of the served stream from a pack boundary";
        EXPECT_GT(audio.size(), (LAST_CUT + 1 - FIRST_CUT) * 12 * byteRate);

        r.Stop();
    }
    EXPECT_TRUE(someDropped) << "no song was shorter than the minimum";

    // The hostile title stayed inside the folder, cleaned.
    EXPECT_TRUE(QFile::exists(QDir(cutFolder).filePath(QStringLiteral("ab - ....xy.mp3"))));
    for (const QString &name : QDir(cutFolder).entryList(QDir::Files | QDir::Hidden)) {
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\x01'))) << name.toStdString();
    }
}
