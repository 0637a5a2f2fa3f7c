#pragma once
// The style of a list row's container: playable entries get the regular row, every other entry the
// navigation row.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>

namespace Wavoret::Shared::Templates {

class ListItemContainerSelector {
public:
    static QString SelectStyleCore(const QObject *item, Common::DeviceFamily family);
};

} // namespace Wavoret::Shared::Templates
