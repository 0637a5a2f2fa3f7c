#pragma once
// Every request the stand-in received (service calls and station requests), for tests to assert on.
#include "HttpMessage.h"

#include <QJsonArray>
#include <QList>

class RequestLog {
 public:
  void add(const HttpRequest &request, const QByteArray &kind, int status);
  QJsonArray toJson(qint64 since, const QByteArray &pathContains) const;
  void clear() { entries.clear(); }

 private:
  struct Entry {
    qint64 seq;
    QByteArray kind;
    HttpRequest request;
    int status;
    qint64 msecs;
  };
  QList<Entry> entries;
  qint64 next = 1;
};
