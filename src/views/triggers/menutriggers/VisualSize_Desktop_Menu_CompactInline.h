#pragma once
// The navigation menu as a narrow inline strip: a window 820 to 900 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers::MenuTriggers {

class VisualSize_Desktop_Menu_CompactInline : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VisualSize_Desktop_Menu_CompactInline(QObject *parent = nullptr) : WindowSizeTrigger(Band(820, 900), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers::MenuTriggers
