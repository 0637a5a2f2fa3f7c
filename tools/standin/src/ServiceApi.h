#pragma once
// The web service: geo-location, discovery, sessions, account calls, stream reports and episode files, with the
// checks a real service makes (signature, session, body members), the faults tests ask for, and the request log.
#include "DirectoryApi.h"
#include "FaultPlan.h"
#include "IcyServer.h"
#include "RequestLog.h"
#include "TrackAnnouncer.h"

struct ServiceKeys {
  QByteArray signingKey;       // base64, 16 bytes
  QByteArray anonymousSecret;  // 64 hexadecimal digits
};

class ServiceApi {
 public:
  ServiceApi(Fixtures &fixtures, SessionStore &sessions, RequestLog &log, FaultPlan &faults, TrackAnnouncer &tracks,
             IcyServer &icy, const MediaLibrary &media, ServiceKeys keys);

  HttpResponse handle(const HttpRequest &request);
  QByteArray server;  // host:port of the service, as the discovery answer names it
  QStringList problems;  // reports that did not fit what was served

 private:
  HttpResponse route(const HttpRequest &request);
  bool signatureValid(const HttpRequest &request) const;
  HttpResponse discovery(const HttpRequest &request);
  HttpResponse newSession(const HttpRequest &request);
  HttpResponse sessionCall(Session &session, const HttpRequest &request, const QByteArray &rest);
  HttpResponse stream(Session &session, const HttpRequest &request, const QString &uid, const QString &op);
  HttpResponse account(Session &session, const HttpRequest &request, const QByteArray &rest);
  HttpResponse episodeFile(const HttpRequest &request);
  HttpResponse dialogPage(const HttpRequest &request) const;
  QString anonymousPassword(const QString &userName) const;

  Fixtures &fixtures;
  SessionStore &sessions;
  RequestLog &log;
  FaultPlan &faults;
  TrackAnnouncer &tracks;
  IcyServer &icy;
  const MediaLibrary &media;
  ServiceKeys keys;
  DirectoryApi directory;
};
