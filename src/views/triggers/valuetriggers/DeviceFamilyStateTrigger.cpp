/*
 * Decides at a write of the wanted family by comparing it with the stored one, translated from the
 * settings' enum into the triggers' own.
 */
#include "DeviceFamilyStateTrigger.h"

#include "common/settings/LocalSettings.h"

namespace Wavoret::Shared::CustomStateTriggers {

using Family = CustomStateTriggers::DeviceFamily;

void DeviceFamilyStateTrigger::SetDeviceFamily(Family newValue)
{
    deviceFamily = newValue;
    SetActive(CurrentDeviceFamily() == deviceFamily);
}

Family DeviceFamilyStateTrigger::CurrentDeviceFamily()
{
    using Stored = Common::DeviceFamily;
    switch (Common::Settings::LocalSettings::DeviceFamily()) {
    case Stored::MOBILE:
        return Family::Mobile;
    case Stored::DESKTOP:
        return Family::Desktop;
    case Stored::IOT:
        return Family::IoT;
    case Stored::XBOX:
        return Family::Xbox;
    // Stored values without a case here become Unknown, so a trigger set to Unknown is active for
    // them.
    default:
        return Family::Unknown;
    }
}

} // namespace Wavoret::Shared::CustomStateTriggers
