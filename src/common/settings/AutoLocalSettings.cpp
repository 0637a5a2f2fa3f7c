/*
 * Forwards a key and its value straight to the current settings container's Store.
 */
#include "AutoLocalSettings.h"

#include "SettingsContainer.h"

namespace Wavoret::Common {

void AutoLocalSettings::SaveSettingsValue(const QString &key, const QVariant &value)
{
    Settings::SettingsContainer::Current()->Store(key, value);
}

} // namespace Wavoret::Common
