/*
 * Keeps requests in the order they are added, under rising numbers, and gives them out as JSON. A
 * caller can pass the last seq it saw as since to get just the newer ones; clearing the log does
 * not restart the numbers.
 */
#include "RequestLog.h"

#include <QDateTime>
#include <QJsonObject>

void RequestLog::add(const HttpRequest &request, const QByteArray &kind, int status) {
  entries.append({next++, kind, request, status, QDateTime::currentMSecsSinceEpoch()});
}

QJsonArray RequestLog::toJson(qint64 since, const QByteArray &pathContains) const {
  QJsonArray out;
  for (const auto &entry : entries) {
    // since is exclusive, so 0 starts at the first entry; an empty pathContains matches every
    // path.
    if (entry.seq <= since || !entry.request.path.contains(pathContains)) continue;
    // An array of pairs keeps the order of the headers and repeated names, which an object would
    // lose.
    QJsonArray headers;
    for (const auto &[key, value] : entry.request.headers) {
      headers.append(QJsonArray{QString::fromLatin1(key), QString::fromLatin1(value)});
    }
    out.append(QJsonObject{{"seq", entry.seq},
                           {"kind", QString::fromLatin1(entry.kind)},
                           {"time", entry.msecs},
                           {"method", QString::fromLatin1(entry.request.method)},
                           {"target", QString::fromLatin1(entry.request.target)},
                           {"path", QString::fromLatin1(entry.request.path)},
                           {"query", QString::fromLatin1(entry.request.query)},
                           {"headers", headers},
                           {"body", QString::fromUtf8(entry.request.body)},
                           {"status", entry.status}});
  }
  return out;
}
