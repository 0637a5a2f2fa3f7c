#pragma once
// Turns the client's stream reports into track events: the connection report ties an ICY connection to a session
// (by the connection number in the header it reports back), a title report marks a song change whose true
// positions the stand-in knows and that the lists showing the station now play the reported song, and both cut
// reports of a song bring its realignment.
#include "Fixtures.h"
#include "IcyServer.h"
#include "SessionStore.h"
#include "XmppSender.h"

class TrackAnnouncer {
 public:
  TrackAnnouncer(IcyServer &icyServer, XmppSender &sender, const Fixtures &fixtureFiles)
      : icy(icyServer), xmpp(sender), fixtures(fixtureFiles) {}

  // Each returns what did not fit (empty when the report matched what was served); reports are answered anyway.
  QString connectionSucceeded(const Session &session, const QString &streamUid, const QJsonObject &body);
  QString tagsChanged(Session &session, const QString &streamUid, const QJsonObject &body);
  QString trackCut(Session &session, const QString &streamUid, const QJsonObject &body, bool begin);

  // Sends a server-event message: TYPES from the events' "TYPE" names, numbered in order.
  void sendEvents(Session &session, const QJsonArray &namedEvents);

 private:
  QJsonObject position(const IcyConnection &c, qint64 served, qint64 local) const;
  QJsonObject trackTags(const IcyConnection &c, int occurrence) const;
  QJsonObject trackEvent(const IcyConnection &c, const QString &type, int occurrence) const;
  void sendRealignment(Session &session, IcyConnection &c, int occurrence);
  void sendNowPlaying(Session &session, const IcyConnection &c, int occurrence);
  QByteArray uniqueSequence(const IcyConnection &c, qint64 offset, qint64 windowStart, qint64 windowEnd) const;

  IcyServer &icy;
  XmppSender &xmpp;
  const Fixtures &fixtures;
};
