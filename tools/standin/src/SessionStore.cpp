/*
 * Keeps the open sessions in a hash under random ids and writes XMPP accounts as Lua files into
 * prosody's data folder. The two are separate steps: open only derives a jid from the new id, and
 * createXmppAccount must be called with that id as the user before the jid can log in. References
 * from open and pointers from find lead into the hash, so edits through them stick, but a later
 * open may move the entries.
 */
#include "SessionStore.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {
// prosody keeps host folders with every character outside [a-zA-Z0-9_] as %xx.
QString encodeHost(const QString &host) {
  QString out;
  for (const QChar c : host) {
    if (c.isLetterOrNumber() && c.unicode() < 128) {
      out += c;
    } else if (c == '_') {
      out += c;
    } else {
      // A dot is 0x2e, so "a.b" becomes "a%2eb".
      out += QString("%%1").arg(c.unicode(), 2, 16, QChar('0'));
    }
  }
  return out;
}

QString luaString(const QString &text) {
  QString escaped = text;
  // Backslashes go first: the other way round, the ones added before quotes would be doubled and
  // end the Lua string early.
  escaped.replace("\\", "\\\\").replace("\"", "\\\"");
  return "\"" + escaped + "\"";
}
}  // namespace

SessionStore::SessionStore(QString data, QString domain) : prosodyData(std::move(data)), xmppDomain(std::move(domain)) {}

bool SessionStore::createXmppAccount(const QString &user, const QString &password) const {
  const QString folder = prosodyData + "/" + encodeHost(xmppDomain) + "/accounts";
  if (!QDir().mkpath(folder)) return false;
  // QSaveFile replaces the target only in commit, so prosody cannot read a half-written account.
  QSaveFile file(folder + "/" + encodeHost(user) + ".dat");
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(("return {\n\t[\"password\"] = " + luaString(password) + ";\n};\n").toUtf8());
  return file.commit();
}

Session &SessionStore::open(const QString &userName, bool anonymous, const QJsonArray &favlists) {
  QString id;
  do {
    // Padding keeps the id at 32 hex digits even when a number has leading zeros.
    id = QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0') +
         QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
  } while (sessions.contains(id));
  Session session;
  session.id = id;
  session.jid = id + "@" + xmppDomain;
  session.userName = userName;
  session.anonymous = anonymous;
  session.favlists = favlists;
  return sessions.insert(id, session).value();
}

Session *SessionStore::find(const QString &id) {
  const auto it = sessions.find(id);
  return it == sessions.end() ? nullptr : &it.value();
}

QJsonArray SessionStore::toJson() const {
  QJsonArray out;
  for (const auto &s : sessions) {
    out.append(QJsonObject{{"session_id", s.id}, {"jid", s.jid}, {"username", s.userName}, {"anonymous", s.anonymous},
                           {"favlists", s.favlists}, {"sequenceNumber", s.sequenceNumber}});
  }
  return out;
}
