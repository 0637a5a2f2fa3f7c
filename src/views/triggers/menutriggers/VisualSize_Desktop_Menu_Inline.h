#pragma once
// The navigation menu inline beside the content: a window at least 900 wide, not on a phone.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers::MenuTriggers {

class VisualSize_Desktop_Menu_Inline : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VisualSize_Desktop_Menu_Inline(QObject *parent = nullptr) : WindowSizeTrigger(Band(900), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers::MenuTriggers
