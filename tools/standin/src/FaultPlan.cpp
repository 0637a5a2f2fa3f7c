/*
 * Holds the test's fault rules in the order they were added and turns a matching one into a
 * spoiled answer. A rule is checked once in add, so take and apply read its members without
 * checking them again. take finds and uses up a rule by request path, and apply then alters or
 * replaces the real answer.
 */
#include "FaultPlan.h"

QString FaultPlan::add(const QJsonObject &rule) {
  static const QStringList kinds{"status", "rediscovery", "slow", "close", "malformed"};
  const auto kind = rule.value("kind").toString();
  if (!kinds.contains(kind)) return "kind must be one of " + kinds.join(", ");
  if (kind == "status" && rule.value("status").toInt() < 100) return "status fault needs a status";
  if (kind == "slow" && rule.value("delayMs").toInt() <= 0) return "slow fault needs delayMs";
  auto stored = rule;
  // A missing count means one request. A count given as 0 or as text reads as 0 and is refused
  // below.
  if (!stored.contains("count")) stored["count"] = 1;
  if (stored.value("count").toInt() < 1) return "count must be at least 1";
  rules.append(stored);
  return {};
}

QJsonArray FaultPlan::toJson() const {
  QJsonArray out;
  for (const auto &rule : rules) out.append(rule);
  return out;
}

std::optional<QJsonObject> FaultPlan::take(const QByteArray &path) {
  for (qsizetype i = 0; i < rules.size(); ++i) {
    const auto match = rules[i].value("path").toString().toUtf8();
    // Rules are tried oldest first. A rule without a path gives an empty match, which every path
    // contains.
    if (!path.contains(match)) continue;
    auto fault = rules[i];
    const int left = fault.value("count").toInt() - 1;
    if (left <= 0) {
      rules.removeAt(i);
    } else {
      // With count 2 the first hit stores 1 here, and the second reaches 0 and removes the rule.
      rules[i]["count"] = left;
    }
    return fault;
  }
  return std::nullopt;
}

HttpResponse FaultPlan::apply(const QJsonObject &fault, HttpResponse real) {
  const auto kind = fault.value("kind").toString();
  if (kind == "slow") {
    real.delayMs = fault.value("delayMs").toInt();
    return real;
  }
  if (kind == "close") {
    HttpResponse dropped;
    dropped.abort = true;
    return dropped;
  }
  if (kind == "malformed") return HttpResponse::json(200, "{\"TYPES\":{\"1\":\"jData.broad");
  if (kind == "rediscovery") {
    return HttpResponse::error(fault.value("status").toInt(404), fault.value("errorno").toInt(1),
                               "session is not known here", "rediscovery");
  }
  if (fault.contains("body")) return HttpResponse::json(fault.value("status").toInt(), fault.value("body").toString().toUtf8());
  return HttpResponse::error(fault.value("status").toInt(), fault.value("errorno").toInt(1), "fault asked by the test",
                             fault.value("erroraction").toString());
}
