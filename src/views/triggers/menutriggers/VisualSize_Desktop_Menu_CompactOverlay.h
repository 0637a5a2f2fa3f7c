#pragma once
// The navigation menu as a strip that opens over the content: a window 548 to 820 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers::MenuTriggers {

class VisualSize_Desktop_Menu_CompactOverlay : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VisualSize_Desktop_Menu_CompactOverlay(QObject *parent = nullptr) : WindowSizeTrigger(Band(548, 820), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers::MenuTriggers
