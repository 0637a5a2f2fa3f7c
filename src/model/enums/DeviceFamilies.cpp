/*
 * Turns a device-family text into its enumerator by comparing it with six fixed names in turn,
 * returning at the first match.
 */
#include "DeviceFamilies.h"

#include <array>
#include <utility>

namespace Wavoret::Common {

DeviceFamily DeviceFamilyFromText(QStringView text)
{
    // Built once, on the first call. The views point into string literals, which live as long as
    // the program.
    static const std::array<std::pair<QStringView, DeviceFamily>, 6> families{{
        {u"Windows.Mobile", DeviceFamily::MOBILE},
        {u"Windows.Desktop", DeviceFamily::DESKTOP},
        {u"Windows.IoT", DeviceFamily::IOT},
        {u"Windows.Xbox", DeviceFamily::XBOX},
        {u"Windows.Tablet", DeviceFamily::TABLET},
        {u"Windows.SurfaceHub", DeviceFamily::SURFACEHUB},
    }};
    // The whole text must match, case included: "windows.desktop" falls through to UNKNOWN.
    for (const auto &[name, family] : families) {
        if (text == name)
            return family;
    }
    return DeviceFamily::UNKNOWN;
}

} // namespace Wavoret::Common
