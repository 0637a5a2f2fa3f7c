#pragma once
// What the stand-in sent one listener: the station's loop of song files from where the listener
// joined, as long as the listener's served byte count. station and connection are the stand-in's
// records of /stations and /connections.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace Wavoret::Testing {

inline QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray Served(const QJsonObject &station, const QJsonObject &connection)
{
    QByteArray loop;
    QHash<QString, qint64> offsets;
    for (const auto &song : station[QStringLiteral("songs")].toArray()) {
        offsets.insert(song[QStringLiteral("song")].toString(), loop.size());
        loop += ReadFileBytes(song[QStringLiteral("file")].toString());
    }
    const QJsonObject first = connection[QStringLiteral("songs")].toArray().at(1).toObject();
    const qint64 size = loop.size();
    if (size == 0)
        return {};
    qint64 position = ((offsets.value(first[QStringLiteral("song")].toString()) - first[QStringLiteral("begin")].toInteger())
                       % size + size) % size;
    QByteArray served;
    const qint64 count = connection[QStringLiteral("served")].toInteger();
    while (served.size() < count) {
        const qint64 take = std::min(count - served.size(), size - position);
        served.append(loop.constData() + position, take);
        position = 0;
    }
    return served;
}

} // namespace Wavoret::Testing
