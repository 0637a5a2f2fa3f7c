#pragma once
// Puts the stand-in together: fixtures, generated media, the service, station and control listeners and the XMPP
// sender; writes the ports it got into the environment file the start script reads.
#include "ControlApi.h"
#include "HttpListener.h"

#include <QObject>
#include <memory>

struct StandinOptions {
  QString fixtures;
  QString runDir;
  QString certificate, key;
  QString xmppDomain;
  quint16 xmppPort = 0;
  QString prosodyData;
  QString eventSender;  // bare JID of the stand-in's own account
  ServiceKeys keys;
};

class StandinApp : public QObject {
  Q_OBJECT
 public:
  explicit StandinApp(StandinOptions options, QObject *parent = nullptr);
  void start();  // quits the application with code 2 on failure

 private:
  void fail(const QString &why);
  void listen();

  StandinOptions options;
  Fixtures fixtures;
  RequestLog log;
  FaultPlan faults;
  std::unique_ptr<MediaLibrary> media;
  std::vector<std::unique_ptr<StationProgram>> programs;
  std::unique_ptr<SessionStore> sessions;
  std::unique_ptr<IcyServer> icy;
  std::unique_ptr<XmppSender> xmpp;
  std::unique_ptr<TrackAnnouncer> tracks;
  std::unique_ptr<ServiceApi> service;
  std::unique_ptr<ControlApi> control;
  std::unique_ptr<HttpListener> serviceListener, controlListener;
};
