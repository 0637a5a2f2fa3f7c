#pragma once
// The stand-in's control endpoint (plain HTTP): the requests it received and the faults it is to
// play. Test-side code of its own, so that it cannot lend the client its trust in the stand-in's CA.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

class StandinControl {
public:
    // Every request whose path contains pathPart, oldest first.
    static QJsonArray Requests(const QByteArray &pathPart);
    static void Fault(const QJsonObject &rule);
    static void ClearFaults();
    // The mirror addresses the stand-in gives a station, in its order.
    static QStringList Mirrors(const QString &streamUid);
    // The title the stand-in sent last on its open connection to the station ("artist - title").
    static QString AnnouncedSong(const QString &streamUid);

    // The header's value, by case-insensitive name, and the names in the order they came.
    static QString Header(const QJsonObject &request, const QString &name);
    static QStringList HeaderNames(const QJsonObject &request);
    static QJsonObject Body(const QJsonObject &request);

    // Any control call; the answer's body.
    static QByteArray Call(const QByteArray &method, const QByteArray &path, const QByteArray &body = {});
};
