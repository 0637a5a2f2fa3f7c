#pragma once
// Active while the stored device family is the one that DeviceFamily names; decides at each write.

#include "ValueTriggerEnums.h"
#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class DeviceFamilyStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Wavoret::Shared::CustomStateTriggers::DeviceFamily DeviceFamily READ DeviceFamily WRITE SetDeviceFamily)

public:
    using StateTriggerBase::StateTriggerBase;

    CustomStateTriggers::DeviceFamily DeviceFamily() const { return deviceFamily; }
    void SetDeviceFamily(CustomStateTriggers::DeviceFamily newValue);

    // The family of the stored one; those the platform never named (tablet, surface hub) are Unknown.
    static CustomStateTriggers::DeviceFamily CurrentDeviceFamily();

private:
    CustomStateTriggers::DeviceFamily deviceFamily = CustomStateTriggers::DeviceFamily::Unknown;
};

} // namespace Wavoret::Shared::CustomStateTriggers
