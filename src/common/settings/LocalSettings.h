#pragma once
// Identity and service configuration of the installation, read from and written to the one settings
// container at the moment of use. The password goes to the credential store, never to the container.

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace Wavoret::Common::Settings {

class LocalSettings {
public:
    // A null text removes the key: the next read behaves as on a fresh installation.
    static QString Language();
    static void SetLanguage(const QString &value);

    static QString UserUid();
    static QString MachineUid();
    // The installation's request-signing key; it is never stored in the settings.
    static QString SecurityKey();

    static QString UserName();
    static void SetUserName(const QString &value);

    // The credential store is asynchronous: these never block the calling thread.
    static QCoro::Task<QString> UserPassword();
    static QCoro::Task<> SetUserPassword(QString value);

    static bool IsSignedin();
    static void SetIsSignedin(bool value);

    static QString UseAdvancedLog();

    static QString AppThemeStyle();
    static void SetAppThemeStyle(const QString &value);
    // Where AppThemeStyle's first value comes from: the skins list's default key.
    static void SetDefaultSkinKeySource(std::function<QString()> source);

    static QString WavoretAPIVersion();

    static QString DiscoveryServer();
    static void SetDiscoveryServer(const QString &value);
    static QString OverrideDiscoveryServer();
    static void SetOverrideDiscoveryServer(const QString &value);
    static QString OverrideWavoretServer();
    static void SetOverrideWavoretServer(const QString &value);

    // Stored as the platform's device-family text; any other text reads as UNKNOWN and is kept.
    static Common::DeviceFamily DeviceFamily();
    static void SetDeviceFamily(Common::DeviceFamily value);

    static QString PartnerId();
    static void SetPartnerId(const QString &value);

    static QString AnonymousSecret();
};

} // namespace Wavoret::Common::Settings
