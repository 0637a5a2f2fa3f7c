#include "PictureReader.h"

#include <QBuffer>
#include <QImageReader>

#include <functional>
#include <limits>

namespace Wavoret::Common {

namespace {

QSize Fitted(QSize size, QSize requested)
{
    if (requested.width() <= 0 && requested.height() <= 0) {
        return size;
    }
    // A side that was not asked for is free.
    constexpr int FREE = std::numeric_limits<int>::max();
    return size.scaled(requested.width() > 0 ? requested.width() : FREE,
                       requested.height() > 0 ? requested.height() : FREE, Qt::KeepAspectRatio);
}

// The picture decoded at the size target gives for its own.
QImage Decode(QIODevice &device, const std::function<QSize(QSize)> &target)
{
    QImageReader reader(&device);
    const QSize size = reader.size();
    // A small file can claim a huge picture; decoding it would take seconds and much memory.
    if (size.isEmpty() || size.width() > PictureReader::MAX_SIDE || size.height() > PictureReader::MAX_SIDE) {
        return {};
    }
    if (const QSize scaled = target(size); scaled != size) {
        reader.setScaledSize(scaled);
    }
    return reader.read();
}

QImage Decode(const QByteArray &picture, const std::function<QSize(QSize)> &target)
{
    QBuffer buffer;
    buffer.setData(picture);
    return buffer.open(QIODevice::ReadOnly) ? Decode(buffer, target) : QImage();
}

} // namespace

QImage PictureReader::Read(QIODevice &device, QSize requested)
{
    return Decode(device, [requested](QSize size) { return Fitted(size, requested); });
}

QImage PictureReader::Read(const QByteArray &picture, QSize requested)
{
    return Decode(picture, [requested](QSize size) { return Fitted(size, requested); });
}

QImage PictureReader::ReadAtMost(const QByteArray &picture, int side)
{
    return Decode(picture, [side](QSize size) {
        return size.width() > side || size.height() > side ? size.scaled(side, side, Qt::KeepAspectRatio) : size;
    });
}

} // namespace Wavoret::Common
