#pragma once
// Identity and service configuration of the installation, read from and written to the one settings
// container at the moment of use. The password goes to the credential store, never to the container.

#include "SettingsMacros.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DeviceFamilies.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace Wavoret::Common::Settings {

class LocalSettings {
    // A null text removes the key: the next read behaves as on a fresh installation.
    // DeviceFamily is kept as the platform's device-family text; any other text reads as UNKNOWN and is kept.
    WAVORET_SETTINGS(
        setting(Language,                QString, Plain,          {}),
        getter_only(UserUid,             QString, MissingOrEmpty, NewGuid()),
        getter_only(MachineUid,          QString, MissingOrEmpty, NewGuid()),
        setting(UserName,                QString, MissingOrEmpty, UserUid()),
        setting(IsSignedin,              bool,    MissingOnly,    false),
        getter_only(UseAdvancedLog,      QString, Plain,          {}),
        setting(AppThemeStyle,           QString, MissingOnly,    DefaultSkinKey()),
        getter_only(WavoretAPIVersion,   QString, MissingOrEmpty, "3.0"),
        setting(DiscoveryServer,         QString, MissingOrEmpty, InstallationDiscoveryServer()),
        setting(OverrideDiscoveryServer, QString, Plain,          {}),
        setting(OverrideWavoretServer,   QString, Plain,          {}),
        mapped(DeviceFamily,             Common::DeviceFamily, DeviceFamilyFromText, DeviceFamilyText),
        setting(PartnerId,               QString, MissingOnly,    "0"))

    // The installation's request-signing key; it is never stored in the settings.
    static QString SecurityKey();
    static QString AnonymousSecret();

    // The credential store is asynchronous: these never block the calling thread.
    static QCoro::Task<QString> UserPassword();
    static QCoro::Task<> SetUserPassword(QString value);

    // Where AppThemeStyle's first value comes from: the skins list's default key.
    static void SetDefaultSkinKeySource(std::function<QString()> source);

private:
    static QString NewGuid();
    static QString DefaultSkinKey();
    static QString InstallationDiscoveryServer();
    static QString DeviceFamilyText(Common::DeviceFamily value);
};

} // namespace Wavoret::Common::Settings
