#pragma once
// The plain-HTTP control endpoint for tests: faults, the request log, station pacing, server events, and what the
// stand-in knows about sessions, connections and the songs it served.
#include "ServiceApi.h"

class ControlApi {
 public:
  ControlApi(RequestLog &log, FaultPlan &faults, IcyServer &icy, SessionStore &sessions, TrackAnnouncer &tracks,
             ServiceApi &service, XmppSender &xmpp, const MediaLibrary &media,
             const std::vector<std::unique_ptr<StationProgram>> &programs)
      : log(log), faults(faults), icy(icy), sessions(sessions), tracks(tracks), service(service), xmpp(xmpp),
        media(media), programs(programs) {}

  HttpResponse handle(const HttpRequest &request);

 private:
  QJsonArray stations() const;

  RequestLog &log;
  FaultPlan &faults;
  IcyServer &icy;
  SessionStore &sessions;
  TrackAnnouncer &tracks;
  ServiceApi &service;
  XmppSender &xmpp;
  const MediaLibrary &media;
  const std::vector<std::unique_ptr<StationProgram>> &programs;
};
