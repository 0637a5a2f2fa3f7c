#include "StandinHarness.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace {
Reply send(const QByteArray &method, const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
           const QByteArray &body) {
  static bool trusted = false;
  if (!trusted) {
    // Qt reads no SSL_CERT_FILE itself: the bundle is added to the default CAs, verification stays on.
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QString::fromLocal8Bit(StandinHarness::env("SSL_CERT_FILE")));
    QSslConfiguration::setDefaultConfiguration(tls);
    trusted = true;
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  for (const auto &[k, v] : headers) request.setRawHeader(k, v);
  QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Bounds the wait: after 15 seconds the loop ends without an answer, and the missing status
  // attribute then reads as 0.
  QTimer::singleShot(15000, &loop, &QEventLoop::quit);
  loop.exec();
  Reply out{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
  reply->deleteLater();
  return out;
}
}  // namespace

// Text that is not a JSON object gives an empty object, not an error.
QJsonObject Reply::object() const { return QJsonDocument::fromJson(body).object(); }
QJsonArray Reply::array() const { return QJsonDocument::fromJson(body).array(); }

QByteArray StandinHarness::env(const char *name) { return qgetenv(name); }

StandinHarness::StandinHarness()
    : server(env("WAVORET_STANDIN_SERVER")), control(env("WAVORET_STANDIN_CONTROL")),
      signing{env("WAVORET_SIGNING_KEY"), "0f8fad5b-d9cb-469f-a165-70867728950e", 0, {}} {}

Reply StandinHarness::service(const QByteArray &method, const QByteArray &target, const QByteArray &body,
                              const Signing *override) const {
  // An override replaces the whole Signing, so it must carry its own key and user id as well as
  // the changed field.
  const auto &s = override ? *override : signing;
  const auto stamp = QByteArray::number(QDateTime::currentSecsSinceEpoch() + s.clockOffsetS);
  // Target, suffix, time-stamp and user id are joined without separators; the same stamp and id go
  // out in the headers, so the receiver can rebuild the text.
  const auto signature = QMessageAuthenticationCode::hash(target + s.signedSuffix + stamp + s.userUid, QByteArray::fromBase64(s.key),
                                                          QCryptographicHash::Sha1).toBase64();
  return send(method, QUrl::fromEncoded("https://" + server + target),
              {{"Host", server}, {"X-VTK-Timestamp", stamp}, {"X-VTK-UID", s.userUid},
               {"Authorization", "QRX WEB0001:" + signature}},
              body);
}

Reply StandinHarness::controlCall(const QByteArray &method, const QByteArray &path, const QByteArray &body) const {
  return send(method, QUrl::fromEncoded(control + path), {}, body);
}

QByteArray StandinHarness::zuluNow() {
  // With an AM/PM mark in the pattern Qt writes the 12-hour hour; the mark itself is cut off.
  return QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd hh:mm:ss.zzz AP").chopped(3).toLatin1() + "Z";
}

QJsonObject StandinHarness::openAnonymousSession(const QByteArray &userUid) const {
  // The id without its dashes is 32 hex digits, so 16 bytes are the message and the decoded secret
  // is the key; the password is the HMAC as 40 hex digits.
  const auto password = QMessageAuthenticationCode::hash(QByteArray::fromHex(QByteArray(userUid).replace("-", "")),
                                                         QByteArray::fromHex(env("WAVORET_ANONYMOUS_SECRET")),
                                                         QCryptographicHash::Sha1).toHex();
  const QByteArray body = "{\"username\":\"" + userUid + "\",\"password\":\"" + password +
                          "\",\"language\":\"en\",\"wavoret_kind\":\"DidivUZE\",\"wavoret_version\":\"0.1.0\","
                          "\"user_uuid\":\"" + userUid + "\",\"machine_uuid\":\"1b4e28ba-2fa1-11d2-883f-0016d3cca427\","
                          "\"time\":\"" + zuluNow() + "\",\"skin\":{\"iconset\":\"dark\"}}";
  return service("POST", "/3.0/session/new?_dc=" + QByteArray::number(QDateTime::currentSecsSinceEpoch()), body).object();
}
