#include "StandinControl.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <gtest/gtest.h>

QByteArray StandinControl::Call(const QByteArray &method, const QByteArray &path, const QByteArray &body)
{
    QNetworkAccessManager manager;
    // The variable holds the address without a closing slash, as each path brings its own.
    QNetworkRequest request(QUrl::fromEncoded(qgetenv("WAVORET_STANDIN_CONTROL") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    // The local loop keeps events running while the caller waits; it ends with the reply or the
    // timer, whichever comes first.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << "control " << path.constData();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

QJsonArray StandinControl::Requests(const QByteArray &pathPart)
{
    // The part is itself a query value, so its slashes are escaped: "/stations" goes out as
    // "%2Fstations".
    return QJsonDocument::fromJson(Call("GET", "/requests?path=" + pathPart.toPercentEncoding())).array();
}

void StandinControl::Fault(const QJsonObject &rule)
{
    Call("POST", "/faults", QJsonDocument(rule).toJson(QJsonDocument::Compact));
}

QStringList StandinControl::Mirrors(const QString &streamUid)
{
    for (const auto &station : QJsonDocument::fromJson(Call("GET", "/stations")).array()) {
        if (station.toObject().value(QStringLiteral("streamUID")).toString() == streamUid) {
            QStringList mirrors;
            for (const auto &mirror : station.toObject().value(QStringLiteral("mirrors")).toArray()) {
                mirrors << mirror.toString();
            }
            return mirrors;
        }
    }
    return {};
}

QString StandinControl::AnnouncedSong(const QString &uid)
{
    QString song;
    for (const auto &value : QJsonDocument::fromJson(Call("GET", "/connections")).array()) {
        const QJsonObject connection = value.toObject();
        const QJsonArray titles = connection.value(QStringLiteral("titles")).toArray();
        // Connections that are closed or have sent no title are passed over. If several fit, the
        // later one wins, because the loop goes on to the end.
        if (connection.value(QStringLiteral("streamUID")).toString() == uid
            && connection.value(QStringLiteral("open")).toBool() && !titles.isEmpty())
            song = titles.last().toObject().value(QStringLiteral("title")).toString();
    }
    return song;
}

void StandinControl::ClearFaults()
{
    Call("DELETE", "/faults");
}

QString StandinControl::Header(const QJsonObject &request, const QString &name)
{
    // Each header is a pair of name and value; for a repeated name the first value is returned.
    for (const QJsonValue &pair : request.value(QLatin1String("headers")).toArray()) {
        if (pair[0].toString().compare(name, Qt::CaseInsensitive) == 0) {
            return pair[1].toString();
        }
    }
    return {};
}

QStringList StandinControl::HeaderNames(const QJsonObject &request)
{
    QStringList names;
    for (const QJsonValue &pair : request.value(QLatin1String("headers")).toArray()) {
        names << pair[0].toString().toLower();
    }
    return names;
}

QJsonObject StandinControl::Body(const QJsonObject &request)
{
    // The body is recorded as text. If it is no JSON object, the result is empty and its keys read
    // as empty values.
    return QJsonDocument::fromJson(request.value(QLatin1String("body")).toString().toUtf8()).object();
}
