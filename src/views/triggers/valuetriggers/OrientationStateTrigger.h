#pragma once
// Active while the primary screen's orientation is the one Orientation names (either way up); with
// None, or a screen that names no orientation, inactive. Decides at each write and at each turn of
// the screen, not before.

#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class OrientationStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Orientations Orientation READ Orientation WRITE SetOrientation)

public:
    enum class Orientations : qint32 { None = 0, Landscape = 1, Portrait = 2 };
    Q_ENUM(Orientations)

    explicit OrientationStateTrigger(QObject *parent = nullptr);

    Orientations Orientation() const { return orientation; }
    void SetOrientation(Orientations newValue);

    static Orientations Of(Qt::ScreenOrientation screen);

private:
    void UpdateTrigger();

    Orientations orientation = Orientations::None;
};

} // namespace Wavoret::Shared::CustomStateTriggers
