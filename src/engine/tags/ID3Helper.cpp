/*
 * Tags MP3 files through TagLib. A write first awaits the cover, then hands one closure to the
 * pool, where the old tags are stripped, the frames built and the tag saved; the two-file form
 * appends the audio last. Reading runs on the pool as well and maps the frames back to ID3Items. A
 * failed write is logged and returns false, and steps already done on the files are not undone. A
 * cover that cannot be fetched only leaves out the picture.
 */
#include "ID3Helper.h"

#include "common/PictureFetch.h"

#include "common/PoolWork.h"
#include "engine/EngineLog.h"

#include <QFile>
#include <QIODevice>

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfilestream.h>

#include <exception>

namespace Wavoret::Common::ShoutCast {

using Wavoret::Engine::EngineLog;
namespace ID3v2 = TagLib::ID3v2;
using TagLib::MPEG::File;

namespace {

struct Picture {
    QByteArray data;
    QString mimeType;
};

// UTF-8 only carries the text into TagLib; how a text frame is stored is decided by the encoding
// it was created with.
TagLib::String ToTag(const QString &text)
{
    return TagLib::String(text.toUtf8().constData(), TagLib::String::UTF8);
}

// The argument true asks for UTF-8. The returned pointer belongs to text, and fromUtf8 copies the
// bytes at once.
QString FromTag(const TagLib::String &text)
{
    return QString::fromUtf8(text.toCString(true));
}

void Fail(const char *operation, const QString &file, const QString &reason)
{
    EngineLog::Add(QStringLiteral("ID3Helper: %1() : Error").arg(QLatin1String(operation)), file + QStringLiteral(" : ") + reason);
}

bool HasAnyTag(File &file)
{
    return file.hasID3v1Tag() || file.hasID3v2Tag() || file.hasAPETag();
}

// ID3v2.3 knows no UTF-8: UTF-16 keeps every title readable. Empty texts get no frame.
void AddText(ID3v2::Tag &tag, const char *id, const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    auto *frame = new ID3v2::TextIdentificationFrame(TagLib::ByteVector(id), TagLib::String::UTF16);
    frame->setText(ToTag(text));
    // The tag takes ownership of the frame and deletes it, so it must not be freed here.
    tag.addFrame(frame);
}

// Does not check for an empty text as AddText does; BuildTag decides which comments are written.
void AddComment(ID3v2::Tag &tag, const QString &text)
{
    auto *frame = new ID3v2::CommentsFrame(TagLib::String::UTF16);
    frame->setText(ToTag(text));
    tag.addFrame(frame);
}

// Readers take the comments by position: the source first, the cover address second.
void BuildTag(ID3v2::Tag &tag, const ID3Items &items, const std::optional<Picture> &picture)
{
    AddText(tag, "TIT2", items.Title);
    AddText(tag, "TPE1", items.Artist);
    AddText(tag, "TALB", items.Album);
    if (picture) {
        auto *frame = new ID3v2::AttachedPictureFrame;
        // ByteVector makes its own copy of the bytes, so the frame does not depend on picture
        // staying alive.
        frame->setPicture(TagLib::ByteVector(picture->data.constData(), static_cast<unsigned>(picture->data.size())));
        frame->setType(ID3v2::AttachedPictureFrame::Media);
        frame->setMimeType(ToTag(picture->mimeType));
        tag.addFrame(frame);
    }
    if (!items.FileTakenFromResource.isEmpty()) {
        AddComment(tag, items.FileTakenFromResource);
    }
    if (!items.CoverURL.isEmpty()) {
        AddComment(tag, items.CoverURL);
    }
    AddComment(tag, QStringLiteral(" "));
}

// Opens the file for writing and removes every tag it holds, of any version or place.
bool StripTags(const char *operation, const QString &path, File &file)
{
    // TagLib falls back to read-only access when a file cannot be opened for writing, so isOpen()
    // alone would not be enough.
    if (!file.isOpen() || file.readOnly()) {
        Fail(operation, path, QStringLiteral("cannot be opened for writing"));
        return false;
    }
    // A file without tags skips the strip and counts as success.
    if (HasAnyTag(file) && !file.strip(File::AllTags)) {
        Fail(operation, path, QStringLiteral("old tags cannot be removed"));
        return false;
    }
    return true;
}

// Opens the file for the strip alone. It is closed again on return, before the two-file WriteTags
// opens the same path for copying.
bool StripTags(const char *operation, const QString &path)
{
    File file(QFile::encodeName(path).constData(), false);
    return StripTags(operation, path, file);
}

bool TagFile(const char *operation, const QString &path, const ID3Items &items, const std::optional<Picture> &picture)
{
    // The argument false skips the audio properties, since only the tags matter here.
    File file(QFile::encodeName(path).constData(), false);
    if (!StripTags(operation, path, file)) {
        return false;
    }
    // The argument true creates the tag that the strip has just removed, so the pointer is not
    // null and no old frame mixes with the new ones. The tag belongs to file.
    BuildTag(*file.ID3v2Tag(true), items, picture);
    // StripOthers leaves ID3v2 as the only kind of tag, and v3 picks the one version that ReadFile
    // takes values from.
    if (!file.save(File::ID3v2, TagLib::File::StripOthers, ID3v2::v3)) {
        Fail(operation, path, QStringLiteral("the tag cannot be written"));
        return false;
    }
    return true;
}

std::optional<ID3Items> ReadFile(const QString &path)
{
    // Opened read-only (true), so files without write permission can be read too.
    TagLib::FileStream stream(QFile::encodeName(path).constData(), true);
    if (!stream.isOpen()) {
        return std::nullopt;
    }
    // file only borrows the stream, so stream must be declared first and outlive it.
    File file(&stream, ID3v2::FrameFactory::instance(), false);
    if (!file.isValid() || !HasAnyTag(file)) {
        return std::nullopt;
    }
    ID3Items items;
    // ID3v2Tag() also returns an object when the file holds no such tag, so hasID3v2Tag() has to
    // be asked first.
    ID3v2::Tag *tag = file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr;
    if (tag == nullptr || tag->header()->majorVersion() != 3) {
        return items;
    }
    // Takes the first frame of that id. A missing frame gives a null text, the same as an unset
    // member.
    const auto text = [tag](const char *id) {
        const ID3v2::FrameList frames = tag->frameList(id);
        return frames.isEmpty() ? QString() : FromTag(frames.front()->toString());
    };
    items.Title = text("TIT2");
    items.Artist = text("TPE1");
    items.Album = text("TALB");
    const ID3v2::FrameList comments = tag->frameList("COMM");
    int position = 0;
    for (ID3v2::Frame *frame : comments) {
        const auto *comment = dynamic_cast<ID3v2::CommentsFrame *>(frame);
        // A frame that TagLib did not parse as a comment still takes its position, with its
        // general text as the value.
        const QString value = FromTag(comment != nullptr ? comment->text() : frame->toString());
        if (position == 0) {
            items.FileTakenFromResource = value;
        } else if (position == 1) {
            items.CoverURL = value;
        }
        ++position;
    }
    return items;
}

// Library and allocation failures end the operation like any other failure.
template<typename R, typename F>
R Guarded(const char *operation, const QString &path, R failed, F work)
{
    try {
        return work();
    } catch (const std::exception &e) {
        // The caller gets the value passed as failed: false for the writes, an empty optional for
        // ReadTags.
        Fail(operation, path, QString::fromUtf8(e.what()));
        return failed;
    }
}

// Only a picture whose type the address names is kept, so nothing else is fetched.
QCoro::Task<std::optional<Picture>> FetchPicture(QString coverURL)
{
    const QString mimeType = ID3Helper::GetMimeTypeByExtension(coverURL);
    // An empty address names no type either, so a record without a cover causes no request.
    if (mimeType.isEmpty()) {
        co_return std::nullopt;
    }
    const std::optional<QByteArray> bytes = co_await ID3Helper::GetBytesFromCoverUrl(coverURL);
    // An empty body counts as no cover; otherwise a picture frame without data would be written.
    if (!bytes || bytes->isEmpty()) {
        co_return std::nullopt;
    }
    co_return Picture{*bytes, mimeType};
}

} // namespace

// The parameters are taken by value because the coroutine suspends, and the caller's objects may
// be gone when it resumes.
QCoro::Task<bool> ID3Helper::WriteTags(QString file, ID3Items id3Items)
{
    // Fetched before any file is opened, so a slow download occupies no pool thread and leaves the
    // file untouched meanwhile.
    const std::optional<Picture> picture = co_await FetchPicture(id3Items.CoverURL);
    // Closures are named, not temporaries inside co_await: g++ 12 destroys those twice.
    auto tag = [file, id3Items, picture] {
        return Guarded("WriteTags", file, false, [&] { return TagFile("WriteTags", file, id3Items, picture); });
    };
    co_return co_await PoolWork::Run(std::move(tag));
}

QCoro::Task<bool> ID3Helper::WriteTags(QString fileWithData, QString fileWithTags, ID3Items id3Items)
{
    const std::optional<Picture> picture = co_await FetchPicture(id3Items.CoverURL);
    auto tag = [fileWithData, fileWithTags, id3Items, picture] {
        return Guarded("WriteTags", fileWithTags, false, [&] {
            // The order matters. An old tag left in fileWithData would be copied in between the
            // new tag and the audio, and the new tag must be complete before anything is appended
            // to it.
            if (!StripTags("WriteTags", fileWithData) || !TagFile("WriteTags", fileWithTags, id3Items, picture)) {
                return false;
            }
            QFile data(fileWithData);
            // Opened as ReadWrite below, because WriteOnly alone would truncate the file and lose
            // the tag just written.
            QFile tagged(fileWithTags);
            // Flushed here, not at close: a full disk must fail the copy.
            if (!data.open(QIODevice::ReadOnly) || !tagged.open(QIODevice::ReadWrite) || !CopyStreams(data, tagged)
                || !tagged.flush()) {
                Fail("WriteTags", fileWithTags, QStringLiteral("the audio cannot be copied behind the tag"));
                return false;
            }
            return true;
        });
    };
    co_return co_await PoolWork::Run(std::move(tag));
}

QCoro::Task<std::optional<ID3Items>> ID3Helper::ReadTags(QString file)
{
    auto read = [file] {
        return Guarded("ReadTags", file, std::optional<ID3Items>(), [&] { return ReadFile(file); });
    };
    co_return co_await PoolWork::Run(std::move(read));
}

QCoro::Task<std::optional<QByteArray>> ID3Helper::GetBytesFromCoverUrl(QString coverURL)
{
    // Passes the fetch's own task on, so this is an ordinary function and not a coroutine.
    return Common::PictureFetch::Get(std::move(coverURL));
}

QString ID3Helper::GetMimeTypeByExtension(const QString &coverURL)
{
    // Matched anywhere in the address, so "cover.jpg?size=300" is recognised. The match is
    // case-sensitive, and ".jpg" wins when both endings occur.
    if (coverURL.contains(QLatin1String(".jpg"))) {
        return QStringLiteral("image/jpg");
    }
    if (coverURL.contains(QLatin1String(".png"))) {
        return QStringLiteral("image/png");
    }
    return QLatin1String("");
}

bool ID3Helper::CopyStreams(QIODevice &streamWithFile, QIODevice &streamWithTags)
{
    // Behind the whole tag: its last byte belongs to it.
    if (!streamWithFile.seek(0) || !streamWithTags.seek(streamWithTags.size())) {
        return false;
    }
    QByteArray buffer(COPY_BUFFER_SIZE, Qt::Uninitialized);
    while (true) {
        // The last block may be short: 70000 bytes go over as 32768, 32768 and 4464, then a read
        // of 0 ends the loop.
        const qint64 read = streamWithFile.read(buffer.data(), buffer.size());
        if (read < 0) {
            return false;
        }
        if (read == 0) {
            return true;
        }
        // A partial write is a failure too, since going on would leave a hole in the audio.
        if (streamWithTags.write(buffer.constData(), read) != read) {
            return false;
        }
    }
}

} // namespace Wavoret::Common::ShoutCast
