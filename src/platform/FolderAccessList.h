#pragma once
// The folders the user chose, each kept under a token of its own across restarts. A token names one
// folder; whoever replaces a folder drops the token of the old one.

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace Wavoret::Platform {

class FolderAccessList {
public:
    // The list of this installation, kept in the application's data folder.
    static FolderAccessList &Instance();

    explicit FolderAccessList(QString storePath);
    FolderAccessList(const FolderAccessList &) = delete;
    FolderAccessList &operator=(const FolderAccessList &) = delete;

    // A new token for an existing folder; empty when the path is no folder or the list cannot be saved.
    QString Add(const QString &folderPath);
    // The folder's absolute path; nothing when the token is unknown or its folder is gone.
    std::optional<QString> GetFolder(const QString &token) const;
    // Forgets the token; true when the list no longer holds it.
    bool Remove(const QString &token);

private:
    void LoadOnce() const;
    bool Save(const QHash<QString, QString> &entries) const;

    const QString storePath;
    mutable std::mutex mutex;
    mutable bool loaded = false;
    mutable QHash<QString, QString> folders;
};

} // namespace Wavoret::Platform
