#pragma once
// What the service is told about this device and this application.

#include "model/enums/ApplicationEnums.h"

#include <QString>

namespace Wavoret::Common {

class DeviceInfo {
public:
    // The kernel's version as four numbers, "6.1.0.13" for "6.1.0-13-amd64"; missing parts are 0.
    static QString SystemVersion();
    static QString SystemVersionFrom(const QString &kernelVersion);
    static QString ApplicationName();
    // What the application stores as the device family at start: always the desktop here; the
    // "DeviceFamily" setting can force another family until the next start.
    static Common::DeviceFamily DeviceFamily() { return Common::DeviceFamily::DESKTOP; }
    // The package's identifier for web sign-in; Linux has no such identifier, so it is empty.
    static QString AppWinAppId();
};

} // namespace Wavoret::Common
