#pragma once
// The phone's page layout: the stored device family is MOBILE, whatever the width.

#include "views/triggers/WindowSizeTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class VisualSize_Phone_Trigger : public Wavoret::Shared::Views::Triggers::WindowSizeTrigger {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit VisualSize_Phone_Trigger(QObject *parent = nullptr) : WindowSizeTrigger(Phone(), parent) {}
};

} // namespace Wavoret::Shared::Views::Triggers
