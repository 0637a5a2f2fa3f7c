#pragma once
// The header style of one group of a grouped grid, by the group's header entry and the device family.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>

namespace Wavoret::Shared::Templates {

class GroupStyleHeaderTemplateSelector {
public:
    // group: a BroadcastHomeGroupStructure, or null for no group. A null key is no style.
    static QString SelectGroupStyleCore(const QObject *group, Common::DeviceFamily family);
};

} // namespace Wavoret::Shared::Templates
