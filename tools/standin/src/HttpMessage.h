#pragma once
// One HTTP request as it arrived and the answer to it, as plain values.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct HttpRequest {
  QByteArray method;
  QByteArray target;  // path and query exactly as received: the signature covers this
  QByteArray path;
  QByteArray query;   // without the "?"
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  bool secure = false;

  QByteArray header(const QByteArray &name) const;
  QByteArray queryValue(const QByteArray &name) const;  // percent-decoded, empty when absent
};

struct HttpResponse {
  int status = 200;
  QByteArray contentType = "application/json; charset=utf-8";
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  int delayMs = 0;        // answer only after this long
  bool abort = false;     // close the connection instead of answering

  static HttpResponse json(int status, const QByteArray &body);
  static HttpResponse error(int status, int errorno, const QString &description, const QString &action = {});
};
