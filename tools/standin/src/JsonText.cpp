/*
 * Edits JSON as text where the member order must survive, and uses Qt's JSON classes only to parse
 * and write whole objects.
 */
#include "JsonText.h"

#include <QJsonDocument>

QByteArray JsonText::compact(const QByteArray &text) {
  QByteArray out;
  out.reserve(text.size());
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      out += c;
      // The character after a backslash is copied unexamined, so the inner quote of "a\" b" does
      // not end the string and the space after it stays.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
      out += c;
    } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
      out += c;
    }
  }
  return out;
}

QByteArray JsonText::substitute(QByteArray text, const QMap<QByteArray, QByteArray> &values) {
  for (auto it = values.begin(); it != values.end(); ++it) text.replace("{{" + it.key() + "}}", it.value());
  return text;
}

// Bad JSON and a non-object both give an empty object; only ok tells them from a real {}.
QJsonObject JsonText::parseObject(const QByteArray &text, bool *ok) {
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(text, &error);
  if (ok) *ok = error.error == QJsonParseError::NoError && document.isObject();
  return document.object();
}

QByteArray JsonText::write(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }
