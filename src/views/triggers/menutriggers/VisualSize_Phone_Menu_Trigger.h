#pragma once
// The phone's navigation menu: the stored device family is MOBILE, whatever the width.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers::MenuTriggers {

class VisualSize_Phone_Menu_Trigger : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VisualSize_Phone_Menu_Trigger(QObject *parent = nullptr) : WindowSizeTrigger(Phone(), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers::MenuTriggers
