#pragma once
// Values that belong to the installation rather than to the program or the user: the request-signing
// key, the secret of anonymous passwords, the default discovery host and the package's own entries.
// They come from one file that the installer writes; the program never carries them.

#include <QHash>
#include <QString>

#include <memory>

namespace Wavoret::Platform {

class InstallationConfig {
public:
    // $WAVORET_CONFIG when set; else the first that exists of /etc/wavoret/installation.ini and
    // <XDG config home>/wavoret/installation.ini (the latter when neither exists).
    static QString FindFile();
    static InstallationConfig Load() { return LoadFile(FindFile()); }
    static InstallationConfig LoadFile(const QString &path);

    // Loaded from FindFile() on first use unless SetCurrent came first.
    static std::shared_ptr<const InstallationConfig> Current();
    static void SetCurrent(InstallationConfig config);

    // An invalid configuration keeps its error text, which names the file and the key but never a value.
    bool IsValid() const { return error.isEmpty(); }
    const QString &Error() const { return error; }

    const QString &SecurityKey() const { return securityKey; }
    const QString &AnonymousSecret() const { return anonymousSecret; }
    const QString &DiscoveryServer() const { return discoveryServer; }
    // The server-event channel: the XMPP client port ("XmppPort", 5222 when absent) and the sender of
    // the service's events besides the account's domain itself ("EventSender", empty when absent).
    quint16 XmppPort() const { return xmppPort; }
    const QString &EventSender() const { return eventSender; }
    // An entry of the [WavoretConfig] section; empty text when absent.
    QString PackageValue(const QString &name) const { return packageValues.value(name); }

private:
    QString error;
    QString securityKey;
    QString anonymousSecret;
    QString discoveryServer;
    quint16 xmppPort = 5222;
    QString eventSender;
    QHash<QString, QString> packageValues;
};

} // namespace Wavoret::Platform
