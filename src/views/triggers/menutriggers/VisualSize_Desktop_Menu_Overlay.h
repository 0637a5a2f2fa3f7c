#pragma once
// The navigation menu hidden until it opens over the content: a window below 548 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers::MenuTriggers {

class VisualSize_Desktop_Menu_Overlay : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VisualSize_Desktop_Menu_Overlay(QObject *parent = nullptr) : WindowSizeTrigger(Band(0, 548), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers::MenuTriggers
