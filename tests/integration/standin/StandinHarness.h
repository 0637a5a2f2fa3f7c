#pragma once
// Talks to the stand-in the way the client would, with its own small code: signed HTTPS calls (certificate checks
// on, the throw-away CA added from SSL_CERT_FILE), plain control calls, and a session opened for a test.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

struct Reply {
  int status = 0;
  QByteArray body;
  QJsonObject object() const;
  QJsonArray array() const;
};

struct Signing {
  QByteArray key;            // base64
  QByteArray userUid;
  qint64 clockOffsetS = 0;   // to send a stale time-stamp
  QByteArray signedSuffix;   // signs another text than the target sent
};

class StandinHarness {
 public:
  StandinHarness();

  QByteArray server;   // host:port
  QByteArray control;  // http://host:port
  Signing signing;

  Reply service(const QByteArray &method, const QByteArray &target, const QByteArray &body = {},
                const Signing *override = nullptr) const;
  Reply controlCall(const QByteArray &method, const QByteArray &path, const QByteArray &body = {}) const;

  // An anonymous session as the client opens it: the user id, and the password derived from it.
  QJsonObject openAnonymousSession(const QByteArray &userUid) const;
  static QByteArray zuluNow();
  static QByteArray env(const char *name);
};
