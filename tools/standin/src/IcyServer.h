#pragma once
// The stations' ICY server: one loopback port for every mount, with the mirror kinds that misbehave on purpose
// (redirects, a refusal, a broken header, a stream that breaks off).
#include "IcyConnection.h"
#include "RequestLog.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <memory>
#include <vector>

class IcyServer : public QTcpServer {
  Q_OBJECT
 public:
  IcyServer(const std::vector<std::unique_ptr<StationProgram>> &programs, RequestLog &log, QObject *parent = nullptr);

  bool fastPacing = false;
  bool paused = false;  // nothing is sent to any listener; the time paused is not made up
  IcyConnection *connection(int id) const;
  IcyConnection *latestFor(const QString &sessionId, const QString &streamUid) const;
  QJsonArray toJson() const;
  const StationProgram *program(const QString &streamUid) const;

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  void serve(QTcpSocket *socket, const QByteArray &head);
  void forget(IcyConnection *closed);

  const std::vector<std::unique_ptr<StationProgram>> &programs;
  RequestLog &log;
  QList<IcyConnection *> connections;
  QList<IcyConnection *> closedOnes;  // oldest first
  QElapsedTimer clock;  // the stations' common clock: a listener joins where the station is now
  int nextId = 1;
};
