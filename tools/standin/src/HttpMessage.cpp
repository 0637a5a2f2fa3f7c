/*
 * Reads values out of a received request and builds JSON answers, where an error is a fixed record
 * passed through the plain JSON builder.
 */
#include "HttpMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

// The first of repeated headers wins. An absent header and one with an empty value look the same
// to the caller.
QByteArray HttpRequest::header(const QByteArray &name) const {
  for (const auto &[key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

QByteArray HttpRequest::queryValue(const QByteArray &name) const {
  const QUrlQuery parsed(QString::fromUtf8(query));
  return parsed.queryItemValue(QString::fromUtf8(name), QUrl::FullyDecoded).toUtf8();
}

HttpResponse HttpResponse::json(int status, const QByteArray &body) {
  HttpResponse response;
  response.status = status;
  response.body = body;
  return response;
}

HttpResponse HttpResponse::error(int status, int errorno, const QString &description, const QString &action) {
  const QJsonObject record{{"type", "error"}, {"errorno", errorno}, {"description", description},
                           {"erroraction", action}};
  return json(status, QJsonDocument(record).toJson(QJsonDocument::Compact));
}
