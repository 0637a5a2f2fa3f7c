#pragma once
// The sessions the stand-in opened, each with the XMPP account it made for it in prosody's data folder and the
// session's own favourite lists.
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

struct Session {
  QString id;
  QString jid;
  QString userName;
  bool anonymous = true;
  QJsonArray favlists;
  int nextFavlistId = 100;
  int sequenceNumber = 0;  // of the server-event messages sent to it
  QString captchaChallenge;
};

class SessionStore {
 public:
  SessionStore(QString prosodyData, QString xmppDomain);

  // Writes the account into prosody's internal store; prosody reads it at the next login.
  bool createXmppAccount(const QString &user, const QString &password) const;
  Session &open(const QString &userName, bool anonymous, const QJsonArray &favlists);
  Session *find(const QString &id);
  QJsonArray toJson() const;
  const QString &domain() const { return xmppDomain; }

 private:
  QString prosodyData;
  QString xmppDomain;
  QHash<QString, Session> sessions;
};
