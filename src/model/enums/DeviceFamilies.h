#pragma once
// The device family that a stored device-family text names.

#include "model/enums/ApplicationEnums.h"

#include <QStringView>

namespace Wavoret::Common {

// Any text but the six known ones, the empty one included, gives UNKNOWN.
DeviceFamily DeviceFamilyFromText(QStringView text);

} // namespace Wavoret::Common
