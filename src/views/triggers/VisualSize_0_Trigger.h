#pragma once
// The narrowest page layout: a window below 548 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class VisualSize_0_Trigger : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit VisualSize_0_Trigger(QObject *parent = nullptr) : WindowSizeTrigger(Band(0, 548), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers
