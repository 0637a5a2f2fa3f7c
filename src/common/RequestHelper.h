#pragma once
// Which kind of directory content and which service resource a page stands for.

#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"

#include <QString>

namespace Wavoret::Common {

class RequestHelper {
public:
    // UNKNOWN for pages without directory content.
    static BroadcastType GetBroadcastTypeByFrameName(FrameName sourceFrame);
    // Empty text for pages without directory content.
    static QString GetResourceByFrameName(FrameName sourceFrame);
};

} // namespace Wavoret::Common
