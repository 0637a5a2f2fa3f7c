/*
 * Writes ID3 tags into real MP3 files and reads them back, both through the helper and through
 * outside programs, so that a mistake shared by its writer and its reader still shows. One short
 * song is encoded for the whole suite, and each test copies its bytes into its own temporary
 * folder. After most writes the file is split behind the tag and the rest compared with the
 * original audio byte by byte. Covers come from a small HTTP server on loopback, which needs the
 * test's event loop to run while a tag is written.
 */
#include "common/PictureFetch.h"
#include "engine/tags/ID3Helper.h"

#include "common/PoolWork.h"

#include "AudioFixture.h"
#include "TaskRunner.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace Wavoret::Common::ShoutCast;
using namespace Wavoret::Testing;

namespace {

// How mutagen, another program's reader, sees the tag: version, and per frame id the encodings,
// texts, picture types and MIME types in file order (mutagen joins comments of one kind into one
// frame, keeping their order).
const char *MUTAGEN_DUMP = R"(
import json, sys
from mutagen.id3 import ID3
tag = ID3(sys.argv[1])
out = {"version": list(tag.version), "frames": {}}
for frame in tag.values():
    entry = {"encoding": int(getattr(frame, "encoding", -1))}
    if hasattr(frame, "text"):
        entry["text"] = [str(t) for t in frame.text]
    if frame.FrameID == "APIC":
        entry.update(mime=frame.mime, type=int(frame.type), data=frame.data.hex())
    out["frames"].setdefault(frame.FrameID, []).append(entry)
print(json.dumps(out))
)";

// Gives an empty object when the tool cannot be run, so the checks for a version or a title fail
// rather than crash. Python 3 with mutagen must be installed.
QJsonObject ReadWithMutagen(const QString &path)
{
    QByteArray output;
    if (!RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(MUTAGEN_DUMP), path},
                 &output)) {
        return {};
    }
    return QJsonDocument::fromJson(output).object();
}

// A frame id that does not occur gives an empty list, because a missing JSON value converts to an
// empty array.
QStringList Texts(const QJsonObject &dump, const char *id)
{
    QStringList texts;
    for (const QJsonValue frame : dump[QStringLiteral("frames")][QLatin1String(id)].toArray()) {
        for (const QJsonValue text : frame[QStringLiteral("text")].toArray()) {
            texts << text.toString();
        }
    }
    return texts;
}

// Length of the ID3v2 tag at the start of the bytes (header included), 0 when there is none.
qint64 TagLength(const QByteArray &bytes)
{
    if (!bytes.startsWith("ID3") || bytes.size() < 10) {
        return 0;
    }
    const auto *b = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    // Each size byte carries 7 bits and the 10 header bytes are not included: 00 00 02 01 means
    // 257, so the tag takes 267 bytes. Padding inside the tag is counted too.
    return 10 + ((qint64(b[6]) << 21) | (qint64(b[7]) << 14) | (qint64(b[8]) << 7) | b[9]);
}

// The length is given because the last byte is zero and a plain C string would end before it. The
// two bytes after "ID3" are version 3, revision 0.
const QByteArray V23_HEADER("ID3\x03\x00", 5);

class CoverServer {
public:
    CoverServer()
    {
        // Only the signature is that of a PNG; the rest is filler, enough for tests that compare
        // bytes and never decode the picture. The explicit length fixes the signature at 8 bytes.
        picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(3000, 'p');
        server.route(QStringLiteral("/cover.png"), [this] { return QHttpServerResponse("image/png", picture); });
        // The same bytes are served as image/jpeg here, which differs from the image/jpg the tests
        // expect in the tag: that type comes from the address and not from the server's answer.
        server.route(QStringLiteral("/cover.jpg"), [this] { return QHttpServerResponse("image/jpeg", picture); });
        server.route(QStringLiteral("/cover"), [this] { return QHttpServerResponse("image/png", picture); });
        server.route(QStringLiteral("/huge.png"), [] {
            // One byte over the limit, the smallest picture that must be refused.
            return QHttpServerResponse("image/png", QByteArray(Wavoret::Common::PictureFetch::MAX_PICTURE_BYTES + 1, 'h'));
        });
        // A free port is chosen and returned. The routes hold a pointer to this object, so it must
        // stay in place while the server runs.
        port = server.listen(QHostAddress::LocalHost);
    }
    QString Url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path)); }

    QByteArray picture;

private:
    QHttpServer server;
    int port = -1;
};

} // namespace

class ID3HelperTest : public ::testing::Test {
protected:
    // Encoding is done once, as it is the slow part; tests work on copies of the bytes and leave
    // the original alone.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        const QString wav = MakeToneSilenceTone(folder->path(), 1, 0.5, 1);
        audio = ReadAll(EncodeMp3(wav, folder->filePath(QStringLiteral("song.mp3"))));
    }
    static void TearDownTestSuite() { folder.reset(); }

    // The default argument is evaluated at each call, so it sees the audio loaded by the suite's
    // set-up.
    QString Song(const QString &name, const QByteArray &bytes = audio)
    {
        const QString path = work.filePath(name);
        EXPECT_TRUE(WriteAll(path, bytes));
        return path;
    }

    // A song carrying an ID3v2.4 tag and an ID3v1 tag, as a downloaded file may.
    QString SongWithOldTags(const QString &name)
    {
        const QString path = Song(name);
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        file.ID3v2Tag(true)->setTitle("Old title");
        file.ID3v2Tag()->setGenre("Rock");
        file.ID3v1Tag(true)->setTitle("Old v1");
        // StripNone keeps both tags in the file, and the version is given so that the ID3v2 tag
        // really is a 2.4 one.
        EXPECT_TRUE(file.save(TagLib::MPEG::File::ID3v1 | TagLib::MPEG::File::ID3v2, TagLib::File::StripNone,
                              TagLib::ID3v2::v4));
        return path;
    }

    bool Write(const QString &path, const ID3Items &items)
    {
        // A task that did not finish counts as a failed write.
        return RunTask(helper.WriteTags(path, items)).value_or(false);
    }

    std::optional<ID3Items> Read(const QString &path)
    {
        // Two optionals are nested: the outer one is empty when the task did not finish, the inner
        // one when the helper found no tag. Callers get only the inner one, and the expectation
        // reports the other case.
        auto read = RunTask(helper.ReadTags(path));
        EXPECT_TRUE(read.has_value()) << "reading did not finish";
        return read.value_or(std::nullopt);
    }

    // The file holds one ID3v2.3 tag and, behind it, exactly the original audio.
    void ExpectTagThenAudio(const QString &path, const QByteArray &expectedAudio = audio)
    {
        const QByteArray bytes = ReadAll(path);
        EXPECT_TRUE(bytes.startsWith(V23_HEADER));
        // A leftover ID3v1 tag would add 128 bytes at the end and fail here as well. Comparing
        // inside EXPECT_TRUE keeps the whole audio out of the failure message.
        EXPECT_TRUE(bytes.mid(TagLength(bytes)) == expectedAudio) << "the audio behind the tag changed";
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline QByteArray audio;
    QTemporaryDir work;
    ID3Helper helper;
};

TEST_F(ID3HelperTest, WritesAndReadsBackTheCommentsInTheirOrder)
{
    ASSERT_FALSE(audio.isEmpty());
    const QString cover = QStringLiteral("http://127.0.0.1:9/cover.jpg"); // nobody answers: no picture
    struct Case {
        const char *name;
        QString station;
        QString cover;
        QString readSource;
        QString readCover;
    };
    // The writer stores the station, the cover address and then a single space as comments,
    // leaving out empty ones; the reader takes the first comment as the source and the second as
    // the cover. With only a cover the comments are the address and " ", so the address comes back
    // as the source and the space as the cover. With neither, the space is the source and nothing
    // is left for the cover.
    const Case cases[] = {
        {"station and cover", QStringLiteral("Radio Ж"), cover, QStringLiteral("Radio Ж"), cover},
        {"station only", QStringLiteral("Radio Ж"), QString(""), QStringLiteral("Radio Ж"), QStringLiteral(" ")},
        {"cover only", QString(""), cover, cover, QStringLiteral(" ")},
        {"neither", QString(""), QString(""), QStringLiteral(" "), QString("")},
    };
    for (const Case &c : cases) {
        const QString path = Song(QStringLiteral("song.mp3"));
        ID3Items items;
        items.Title = QStringLiteral("Čajková — Ünïcödé ♪ 東京");
        items.Artist = QStringLiteral("Björk & Sigur Rós");
        items.Album = QStringLiteral("Ägæis");
        items.FileTakenFromResource = c.station;
        items.CoverURL = c.cover;
        ASSERT_TRUE(Write(path, items)) << c.name;
        ExpectTagThenAudio(path);

        const std::optional<ID3Items> read = Read(path);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->Title, items.Title) << c.name;
        EXPECT_EQ(read->Artist, items.Artist) << c.name;
        EXPECT_EQ(read->Album, items.Album) << c.name;
        EXPECT_EQ(read->FileTakenFromResource, c.readSource) << c.name;
        EXPECT_EQ(read->CoverURL, c.readCover) << c.name;

        const QJsonObject dump = ReadWithMutagen(path);
        EXPECT_EQ(dump[QStringLiteral("version")].toArray(), QJsonArray({2, 3, 0})) << c.name;
        EXPECT_EQ(Texts(dump, "TIT2"), QStringList{items.Title}) << c.name;
        EXPECT_EQ(Texts(dump, "TPE1"), QStringList{items.Artist}) << c.name;
        EXPECT_EQ(Texts(dump, "TALB"), QStringList{items.Album}) << c.name;
        QStringList comments;
        for (const QString &text : {c.station, c.cover}) {
            if (!text.isEmpty()) {
                comments << text;
            }
        }
        // Streaming into the list appends the closing space, so the expected order is station,
        // cover, space, each of the first two only when set.
        EXPECT_EQ(Texts(dump, "COMM"), comments << QStringLiteral(" ")) << c.name;
        for (const char *id : {"TIT2", "TPE1", "TALB", "COMM"}) {
            for (const QJsonValue frame : dump[QStringLiteral("frames")][QLatin1String(id)].toArray()) {
                // Encoding 1 is UTF-16 with a byte order mark; ID3v2.3 has no UTF-8, and the
                // Cyrillic and Japanese letters do not fit into Latin-1.
                EXPECT_EQ(frame[QStringLiteral("encoding")].toInt(), 1) << c.name << " " << id << " is not UTF-16";
            }
        }
        // A cover that cannot be fetched costs only the picture: the write succeeds and the
        // address stays in the comments.
        EXPECT_FALSE(dump[QStringLiteral("frames")].toObject().contains(QStringLiteral("APIC"))) << c.name;

        // A second outside reader, the one users of the recordings are likely to have.
        QByteArray listing;
        ASSERT_TRUE(RunTool(QStringLiteral("id3v2"), {QStringLiteral("-l"), path}, &listing));
        const QString text = QString::fromUtf8(listing);
        EXPECT_TRUE(text.contains(QStringLiteral("TIT2 (Title/songname/content description): ") + items.Title)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("TPE1 (Lead performer(s)/Soloist(s)): ") + items.Artist)) << text.toStdString();
    }
}

TEST_F(ID3HelperTest, OldTagsOfAnyKindAreReplaced)
{
    const QString path = SongWithOldTags(QStringLiteral("old.mp3"));
    ID3Items items;
    items.Title = QStringLiteral("New");
    ASSERT_TRUE(Write(path, items));
    ExpectTagThenAudio(path);  // no ID3v1 tag left at the end either
    const QJsonObject dump = ReadWithMutagen(path);
    EXPECT_EQ(Texts(dump, "TIT2"), QStringList{QStringLiteral("New")});
    // The old tag had a genre and the new items have none, so a genre still present would mean
    // that the tags were merged instead of replaced.
    EXPECT_FALSE(dump[QStringLiteral("frames")].toObject().contains(QStringLiteral("TCON")));
}

TEST_F(ID3HelperTest, AnEmptyFileGetsOnlyTheTag)
{
    // No audio is there yet, as when a continuous recording is tagged before its first bytes
    // arrive.
    const QString path = Song(QStringLiteral("continuous.mp3"), QByteArray());
    ID3Items items;
    items.Title = QStringLiteral("Radio X_19-12-2024_14-05-33");
    items.Artist = QLatin1String("");
    items.Album = QLatin1String("");
    items.FileTakenFromResource = QStringLiteral("Radio X");
    ASSERT_TRUE(Write(path, items));
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith(V23_HEADER));
    // The file ends exactly where the tag does, so audio appended later follows it directly.
    EXPECT_EQ(bytes.size(), TagLength(bytes));
    const std::optional<ID3Items> read = Read(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Title, items.Title);
    EXPECT_TRUE(read->Artist.isEmpty());
    EXPECT_EQ(read->FileTakenFromResource, QStringLiteral("Radio X"));
}

TEST_F(ID3HelperTest, TagFileGetsTheTagAndThenEveryAudioByte)
{
    const QString data = SongWithOldTags(QStringLiteral("downloaded.mp3"));
    const QString tagged = Song(QStringLiteral("episode.mp3"), QByteArray());
    ID3Items items;
    items.Title = QStringLiteral("Episode 1");
    items.Artist = QStringLiteral("Podcast");
    // This form takes the audio from the first file and puts the tag and the audio into the
    // second. The first file is changed too: it loses its own tags.
    ASSERT_TRUE(RunTask(helper.WriteTags(data, tagged, items)).value_or(false));
    ExpectTagThenAudio(tagged);
    EXPECT_TRUE(ReadAll(data) == audio) << "the data file keeps its audio without its tags";
    EXPECT_EQ(Read(tagged)->Title, QStringLiteral("Episode 1"));
}

TEST_F(ID3HelperTest, ReadingFilesWithoutAnID3v23Tag)
{
    const QString untagged = Song(QStringLiteral("untagged.mp3"));
    // An untagged file and a missing one both give no items at all, unlike the two files below.
    EXPECT_FALSE(Read(untagged).has_value());
    EXPECT_FALSE(Read(work.filePath(QStringLiteral("missing.mp3"))).has_value());

    const QString v1Only = Song(QStringLiteral("v1.mp3"));
    {
        // The inner block closes TagLib's file before the helper opens the same path.
        TagLib::MPEG::File file(QFile::encodeName(v1Only).constData(), false);
        file.ID3v1Tag(true)->setTitle("Only v1");
        ASSERT_TRUE(file.save(TagLib::MPEG::File::ID3v1, TagLib::File::StripOthers));
    }
    const QString v24 = Song(QStringLiteral("v24.mp3"));
    {
        TagLib::MPEG::File file(QFile::encodeName(v24).constData(), false);
        file.ID3v2Tag(true)->setTitle("Version 4");
        ASSERT_TRUE(file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4));
    }
    for (const QString &path : {v1Only, v24}) {
        const std::optional<ID3Items> read = Read(path);
        ASSERT_TRUE(read.has_value()) << path.toStdString();
        // A file with only an ID3v1 or an ID3v2.4 tag gives items, but with nothing filled in: the
        // old titles are not taken over.
        EXPECT_EQ(*read, ID3Items{}) << path.toStdString();
        // Checked on its own because QString treats null and empty as equal in a comparison.
        EXPECT_TRUE(read->Title.isNull());
    }
}

TEST(ID3Helper, MimeTypeByAddress)
{
    struct Case {
        QString address;
        QString mime;
    };
    // The expected results fix three rules: the ending may stand anywhere in the address, even
    // before a query; case matters, so .JPG gives nothing; and .jpg wins over .png whichever comes
    // first.
    const Case cases[] = {
        {QString(), QString("")},
        {QStringLiteral("http://c.example/a.jpg"), QStringLiteral("image/jpg")},
        {QStringLiteral("http://c.example/a.jpg?size=300"), QStringLiteral("image/jpg")},
        {QStringLiteral("http://c.example/a.JPG"), QString("")},
        {QStringLiteral("http://c.example/a.png"), QStringLiteral("image/png")},
        {QStringLiteral("http://c.example/a.png/b.jpg"), QStringLiteral("image/jpg")},
        {QStringLiteral("http://c.example/a.jpg/b.png"), QStringLiteral("image/jpg")},
        {QStringLiteral("http://c.example/a.gif"), QString("")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ID3Helper::GetMimeTypeByExtension(c.address), c.mime) << c.address.toStdString();
    }
}

TEST_F(ID3HelperTest, PictureOnlyFromAnHttpAddressThatNamesItsType)
{
    const CoverServer server;
    const QString localPicture = work.filePath(QStringLiteral("local.png"));
    // The local picture really exists, so when it is not taken the reason is its address and not a
    // missing file.
    ASSERT_TRUE(WriteAll(localPicture, server.picture));
    struct Case {
        QString cover;
        QString mime;  // empty: no picture
    };
    // The address without an ending has a good picture behind it and is still refused, because the
    // type is read from the address. The query after .jpg does not disturb it.
    const Case cases[] = {
        {server.Url("/cover.png"), QStringLiteral("image/png")},
        {server.Url("/cover.jpg?size=big"), QStringLiteral("image/jpg")},
        {server.Url("/cover"), QString()},
        {server.Url("/missing.png"), QString()},
        {server.Url("/huge.png"), QString()},
        {QUrl::fromLocalFile(localPicture).toString(), QString()},
        {QStringLiteral("ftp://127.0.0.1/cover.png"), QString()},
    };
    for (const Case &c : cases) {
        const QString path = Song(QStringLiteral("song.mp3"));
        ID3Items items;
        items.Title = QStringLiteral("With cover");
        items.CoverURL = c.cover;
        // Writing must succeed in each case, with a picture or without.
        ASSERT_TRUE(Write(path, items)) << c.cover.toStdString();
        ExpectTagThenAudio(path);
        const QJsonArray pictures = ReadWithMutagen(path)[QStringLiteral("frames")][QStringLiteral("APIC")].toArray();
        if (c.mime.isEmpty()) {
            EXPECT_TRUE(pictures.isEmpty()) << c.cover.toStdString();
            continue;
        }
        ASSERT_EQ(pictures.size(), 1) << c.cover.toStdString();
        EXPECT_EQ(pictures[0][QStringLiteral("type")].toInt(), 6) << c.cover.toStdString();
        EXPECT_EQ(pictures[0][QStringLiteral("mime")].toString(), c.mime) << c.cover.toStdString();
        // The dump carries the picture as hex text, so the served bytes are converted the same way
        // before comparing.
        EXPECT_EQ(pictures[0][QStringLiteral("data")].toString().toLatin1(), server.picture.toHex());
    }
}

TEST_F(ID3HelperTest, TaggingStartedOnThePoolFetchesTheCoverOnTheMainLoop)
{
    const CoverServer server;
    const QString path = Song(QStringLiteral("song.mp3"));
    ID3Items items;
    items.Title = QStringLiteral("From the pool");
    items.CoverURL = server.Url("/cover.png");
    // The flags are atomic because the task may set them on another thread than the one waiting
    // here.
    std::atomic<bool> done{false};
    std::atomic<bool> written{false};
    Wavoret::Common::PoolWork::StartTask(QStringLiteral("tagging"), [&]() -> QCoro::Task<> {
        // The result is stored before done is set, so it is already there when the wait ends.
        written = co_await helper.WriteTags(path, items);
        done = true;
    });
    // The wait must keep this thread's event loop running, since the cover server answers from it.
    // It also keeps the path, the items and the flags alive, which the task uses by reference.
    ASSERT_TRUE(WaitUntil([&] { return done.load(); }));
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadWithMutagen(path)[QStringLiteral("frames")][QStringLiteral("APIC")].toArray().size(), 1);
}
