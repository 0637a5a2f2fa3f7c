/*
 * Starts the parts in two stages: start loads the fixtures and has the media prepared, and the
 * callback from that continues in listen, which builds the servers, opens their ports and
 * publishes them. A failure at either stage goes through fail and leaves the rest unbuilt. The
 * parts hold on to one another, so they are created in order of dependence.
 */
#include "StandinApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSslKey>
#include <cstdio>

StandinApp::StandinApp(StandinOptions opts, QObject *parent) : QObject(parent), options(std::move(opts)) {}

void StandinApp::fail(const QString &why) {
  std::fprintf(stderr, "standin: %s\n", qPrintable(why));
  // exit only tells the running event loop to stop and then returns, so callers must leave their
  // own function too, hence "return fail(...)".
  QCoreApplication::exit(2);
}

void StandinApp::start() {
  QString error;
  if (!fixtures.load(options.fixtures, &error)) return fail(error);
  const auto mediaDir = options.runDir + "/media";
  if (!QDir().mkpath(mediaDir)) return fail("cannot make " + mediaDir);
  media = std::make_unique<MediaLibrary>(mediaDir, fixtures.media, this);
  for (const auto &value : fixtures.programs) {
    // Each format and bitrate in use is registered before prepare, since listen builds the station
    // loops from the prepared songs.
    media->need(value.toObject()["format"].toString(), value.toObject()["bitrate"].toInt());
  }
  media->prepare([this](const QString &failure) {
    if (!failure.isEmpty()) return fail(failure);
    listen();
  });
}

void StandinApp::listen() {
  for (const auto &value : fixtures.programs) {
    // Each program sits behind its own pointer, so its address stays the same while the vector
    // grows.
    programs.push_back(std::make_unique<StationProgram>(value.toObject(), *media));
    if (programs.back()->loop.isEmpty()) return fail("no audio for station " + programs.back()->streamUid);
  }
  sessions = std::make_unique<SessionStore>(options.prosodyData, options.xmppDomain);
  // "events@host" gives the user "events". The account folder comes from xmppDomain, so the
  // sender's JID must be in that domain. The password is new on each run and overwrites the
  // previous account file, which has to happen before xmpp->start logs in with it.
  const auto senderUser = options.eventSender.section('@', 0, 0);
  const auto senderPassword = QString::number(QRandomGenerator::global()->generate64(), 36);
  if (!sessions->createXmppAccount(senderUser, senderPassword)) return fail("cannot write prosody accounts");
  xmpp = std::make_unique<XmppSender>(options.eventSender, senderPassword, "127.0.0.1", options.xmppPort);
  icy = std::make_unique<IcyServer>(programs, log);
  tracks = std::make_unique<TrackAnnouncer>(*icy, *xmpp, fixtures);
  service = std::make_unique<ServiceApi>(fixtures, *sessions, log, faults, *tracks, *icy, *media, options.keys);
  control = std::make_unique<ControlApi>(log, faults, *icy, *sessions, *tracks, *service, *xmpp, *media, programs);

  QFile certFile(options.certificate), keyFile(options.key);
  if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) return fail("cannot read the certificate");
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificateChain(QSslCertificate::fromData(certFile.readAll()));
  tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients present no certificate

  serviceListener = std::make_unique<HttpListener>([this](const HttpRequest &r) { return service->handle(r); }, tls);
  controlListener = std::make_unique<HttpListener>([this](const HttpRequest &r) { return control->handle(r); },
                                                   std::nullopt);
  if (!serviceListener->listenLoopback() || !controlListener->listenLoopback() ||
      !icy->listen(QHostAddress::LocalHost)) {
    return fail("cannot listen on loopback");
  }
  // The port can be read only once the listener is open.
  service->server = "127.0.0.1:" + QByteArray::number(serviceListener->serverPort());
  // The login goes on in the background; "ready" below does not wait for it, and events sent
  // before it are queued.
  xmpp->start();

  // The file appears under its name only at commit, complete and before "ready" is printed, so a
  // script waiting for that line can read it at once.
  QSaveFile env(options.runDir + "/standin.env");
  if (!env.open(QIODevice::WriteOnly)) return fail("cannot write standin.env");
  env.write("WAVORET_STANDIN_SERVER=" + service->server + "\n");
  env.write("WAVORET_STANDIN_CONTROL=http://127.0.0.1:" + QByteArray::number(controlListener->serverPort()) + "\n");
  env.write("WAVORET_STANDIN_ICY=127.0.0.1:" + QByteArray::number(icy->serverPort()) + "\n");
  if (!env.commit()) return fail("cannot write standin.env");
  std::printf("standin: ready\n");
  // Output to a pipe is buffered, and a waiting script would not see the line without the flush.
  std::fflush(stdout);
}
