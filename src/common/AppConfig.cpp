/*
 * Maps a key to its text name and asks the current installation configuration for that value on
 * each call.
 */
#include "AppConfig.h"

#include "platform/InstallationConfig.h"

namespace Wavoret::Common {

namespace {

QString KeyName(AppConfig::keys key)
{
    switch (key) {
    case AppConfig::keys::HockeyAppId:
        return QStringLiteral("HockeyAppId");
    }
    // Reached only by a value outside the enum.
    return QString();
}

} // namespace

AppConfig &AppConfig::Instance()
{
    static AppConfig instance;
    return instance;
}

QString AppConfig::getString(keys key) const
{
    return Platform::InstallationConfig::Current()->PackageValue(KeyName(key));
}

} // namespace Wavoret::Common
