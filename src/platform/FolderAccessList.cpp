/*
 * Maps random tokens to folder paths in memory and mirrors the map to a JSON file. The public
 * calls take the mutex and let LoadOnce read the file on first use; LoadOnce and Save rely on the
 * caller holding that lock. A change is made on a copy, which replaces the map only after it was
 * saved, so a failed save changes nothing in memory.
 */
#include "FolderAccessList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace Wavoret::Platform {

FolderAccessList &FolderAccessList::Instance()
{
    static FolderAccessList list(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                 + QStringLiteral("/FolderAccess.json"));
    return list;
}

FolderAccessList::FolderAccessList(QString storePath) : storePath(std::move(storePath)) {}

void FolderAccessList::LoadOnce() const
{
    if (loaded) {
        return;
    }
    // Set before the file is opened, so a missing or unreadable file is tried once and then counts
    // as an empty list.
    loaded = true;
    QFile file(storePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return;  // nothing chosen yet
    }
    // A damaged list loses its tokens: the folders then fall back to their defaults.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString()) {
            folders.insert(it.key(), it.value().toString());
        }
    }
}

bool FolderAccessList::Save(const QHash<QString, QString> &entries) const
{
    QJsonObject object;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        object.insert(it.key(), it.value());
    }
    if (!QDir().mkpath(QFileInfo(storePath).absolutePath())) {
        return false;
    }
    QSaveFile file(storePath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The result of the write is not needed here: QSaveFile remembers a write error and commit
    // then returns false, leaving the previous file in place.
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return file.commit();
}

QString FolderAccessList::Add(const QString &folderPath)
{
    const QFileInfo info(folderPath);
    if (folderPath.isEmpty() || !info.isDir()) {
        return {};
    }
    std::lock_guard lk(mutex);
    LoadOnce();
    // Adding the same folder twice gives two tokens, each removed on its own.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto changed = folders;
    changed.insert(token, QDir::cleanPath(info.absoluteFilePath()));
    if (!Save(changed)) {
        return {};
    }
    folders = std::move(changed);
    return token;
}

std::optional<QString> FolderAccessList::GetFolder(const QString &token) const
{
    std::lock_guard lk(mutex);
    LoadOnce();
    const auto it = folders.constFind(token);
    // A folder that is gone yields nothing, but its entry stays, so the token works again if the
    // folder comes back.
    if (token.isEmpty() || it == folders.cend() || !QFileInfo(*it).isDir()) {
        return std::nullopt;
    }
    return *it;
}

bool FolderAccessList::Remove(const QString &token)
{
    std::lock_guard lk(mutex);
    LoadOnce();
    if (!folders.contains(token)) {
        return true;
    }
    auto changed = folders;
    changed.remove(token);
    if (!Save(changed)) {
        return false;
    }
    folders = std::move(changed);
    return true;
}

} // namespace Wavoret::Platform
