#pragma once
// Text-level JSON helpers: fixture files are kept readable on disk and served compact, with their member order
// untouched (the client reads the "TYPES" table in text order, so a reordering writer would change answers).
#include <QByteArray>
#include <QJsonObject>
#include <QMap>

namespace JsonText {
QByteArray compact(const QByteArray &text);  // drops whitespace outside strings
QByteArray substitute(QByteArray text, const QMap<QByteArray, QByteArray> &values);  // "{{name}}" -> value
QJsonObject parseObject(const QByteArray &text, bool *ok = nullptr);
QByteArray write(const QJsonObject &object);
}  // namespace JsonText
