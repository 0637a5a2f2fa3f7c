#pragma once
// One resource key per device variant of a choice: MOBILE takes the phone's, XBOX the console's and
// every other family the desktop's. A null key is "no template" or "no style".

#include "model/enums/ApplicationEnums.h"

#include <QString>

namespace Wavoret::Shared::Templates {

struct DeviceKeys {
    const char *desktop;
    const char *phone;
    const char *xbox;

    QString For(Common::DeviceFamily family) const
    {
        switch (family) {
        case Common::DeviceFamily::MOBILE:
            return QString::fromLatin1(phone);
        case Common::DeviceFamily::XBOX:
            return QString::fromLatin1(xbox);
        default:
            return QString::fromLatin1(desktop);
        }
    }
};

} // namespace Wavoret::Shared::Templates
