/*
 * Looks up texts by key in a JSON table built into the application's resources. The first
 * GetString call loads the table, and later calls read the same hash.
 */
#include "Localization.h"

#include "common/logs/ImprovedLogger.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace Wavoret::Common {

namespace {

const QString TABLE = QStringLiteral(":/Strings/en.json");

QHash<QString, QString> LoadTable()
{
    QFile file(TABLE);
    QJsonParseError error{};
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    // Covers a file that did not open, text that did not parse and a top level that is no object.
    // Each is logged and leaves an empty table, so every lookup then gives empty text.
    if (!document.isObject()) {
        Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("Localization : LoadTable : Error"),
             TABLE + QStringLiteral(": ") + (file.isOpen() ? error.errorString() : file.errorString())});
        return {};
    }
    QHash<QString, QString> texts;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A value that is no string is stored as empty text.
        texts.insert(it.key(), it.value().toString());
    }
    return texts;
}

} // namespace

QString Localization::GetString(const QString &key)
{
    // Read once, never changed afterwards: safe from any thread.
    static const QHash<QString, QString> texts = LoadTable();
    return texts.value(key, QStringLiteral(""));
}

} // namespace Wavoret::Common
