#pragma once
// The one key-value container behind every settings view: an INI file in the XDG config folder,
// changed in memory at once (every reader sees a change immediately) and written back atomically by
// a thread of its own, so no caller waits for the disk. It also holds the credential store that
// keeps the password apart from the file.

#include "platform/CredentialStore.h"

#include <QString>
#include <QThread>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>

namespace Wavoret::Common::Settings {

class SettingsContainer {
public:
    enum class DefaultWhen { Missing, MissingOrEmpty };

    // <XDG config home>/wavoret/settings.ini
    static QString DefaultFile();

    // The container of the process: the default file and the desktop keyring unless Install came first.
    static std::shared_ptr<SettingsContainer> Current();
    static void Install(std::shared_ptr<SettingsContainer> container);

    SettingsContainer(const QString &iniFile, std::shared_ptr<Platform::CredentialStore> credentials);
    ~SettingsContainer();  // writes what is still pending
    SettingsContainer(const SettingsContainer &) = delete;
    SettingsContainer &operator=(const SettingsContainer &) = delete;

    // An invalid value means the key is absent.
    QVariant Value(const QString &key) const;
    // An invalid value, or a null text, removes the key.
    void Store(const QString &key, const QVariant &value);

    // The stored value; when it is absent (or empty, as `when` says), makeDefault's value is stored
    // and returned. Two callers racing on one key get the same value: only one default is kept.
    // A default that would remove the key (a null text: none known yet) is not stored.
    QVariant ValueOrDefault(const QString &key, DefaultWhen when, const std::function<QVariant()> &makeDefault);

    // Writes pending changes now and waits for the disk.
    void Flush();

    const std::shared_ptr<Platform::CredentialStore> &Credentials() const { return credentials; }

private:
    class LockedSettings;

    mutable std::mutex mutex;
    QThread writer;
    std::unique_ptr<LockedSettings> settings;
    std::shared_ptr<Platform::CredentialStore> credentials;
};

} // namespace Wavoret::Common::Settings
