#pragma once
// Writes and reads the ID3v2.3 tags of the MP3 files the program makes: title, artist and album
// as UTF-16 text frames, the cover as a picture, the source and the cover address as comments.
// The operations are tasks: the cover is fetched on the main loop, the file work runs on the pool.

#include "ID3Items.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QIODevice;

namespace Wavoret::Common::ShoutCast {

class ID3Helper {
public:
    static constexpr int COPY_BUFFER_SIZE = 32768;

    // Replaces every tag of the file by a new one; audio already in the file stays behind it.
    // True when the tag was written.
    QCoro::Task<bool> WriteTags(QString file, ID3Items id3Items);
    // Strips the tags of fileWithData, writes the new tag into fileWithTags (replacing a tag at its
    // start) and appends the audio of fileWithData behind it.
    QCoro::Task<bool> WriteTags(QString fileWithData, QString fileWithTags, ID3Items id3Items);

    // Nothing when the file holds no tag at all; a record with the initial values when it holds
    // tags but no ID3v2.3 tag.
    QCoro::Task<std::optional<ID3Items>> ReadTags(QString file);

    static QCoro::Task<std::optional<QByteArray>> GetBytesFromCoverUrl(QString coverURL);
    // "image/jpg" for an address containing ".jpg", else "image/png" for ".png", else empty.
    static QString GetMimeTypeByExtension(const QString &coverURL);
    // Appends all of streamWithFile, from its start, at the end of streamWithTags.
    [[nodiscard]] static bool CopyStreams(QIODevice &streamWithFile, QIODevice &streamWithTags);
};

} // namespace Wavoret::Common::ShoutCast
