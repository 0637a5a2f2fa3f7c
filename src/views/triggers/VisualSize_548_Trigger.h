#pragma once
// A page layout for windows 548 to 720 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class VisualSize_548_Trigger : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit VisualSize_548_Trigger(QObject *parent = nullptr) : WindowSizeTrigger(Band(548, 720), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers
