#pragma once
// Faults that tests ask for: per path (a substring of the request path) or for the next requests of any path.
#include "HttpMessage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

class FaultPlan {
 public:
  // kind: "status" (status, optional errorno/erroraction), "rediscovery", "slow" (delayMs), "close", "malformed"
  QString add(const QJsonObject &rule);  // empty on success, else what is wrong
  void clear() { rules.clear(); }
  QJsonArray toJson() const;

  // The fault for this request, consumed; a "slow" fault only delays, so its answer is the real one.
  std::optional<QJsonObject> take(const QByteArray &path);
  static HttpResponse apply(const QJsonObject &fault, HttpResponse real);

 private:
  QList<QJsonObject> rules;
};
