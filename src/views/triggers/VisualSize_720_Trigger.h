#pragma once
// A page layout for windows 720 to 900 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class VisualSize_720_Trigger : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit VisualSize_720_Trigger(QObject *parent = nullptr) : WindowSizeTrigger(Band(720, 900), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers
