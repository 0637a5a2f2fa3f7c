#pragma once
// The three device families the views are shown and photographed in, with their window sizes.

#include "model/enums/ApplicationEnums.h"

#include <QSize>

namespace Wavoret::Testing {

struct Family {
    Common::DeviceFamily family;
    const char *name;
    QSize window;
};

inline const Family FAMILIES[] = {
    {Common::DeviceFamily::DESKTOP, "desktop", {1280, 800}},
    {Common::DeviceFamily::MOBILE, "phone", {400, 800}},
    {Common::DeviceFamily::XBOX, "console", {1920, 1080}},
};

} // namespace Wavoret::Testing
