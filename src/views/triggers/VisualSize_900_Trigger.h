#pragma once
// The widest page layout: a window at least 900 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class VisualSize_900_Trigger : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit VisualSize_900_Trigger(QObject *parent = nullptr) : WindowSizeTrigger(Band(900), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers
