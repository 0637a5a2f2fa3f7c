#pragma once
// Active while its window's full-screen mode is IsFullScreen; a trigger outside every window counts
// as not full screen. Decides at each write and at each change of the window, not before.

#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {
class TriggerWindow;
}

namespace Wavoret::Shared::CustomStateTriggers {

class FullScreenModeTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool IsFullScreen READ IsFullScreen WRITE SetIsFullScreen)

public:
    explicit FullScreenModeTrigger(QObject *parent = nullptr);

    bool IsFullScreen() const { return isFullScreen; }
    void SetIsFullScreen(bool newValue);

private:
    void UpdateTrigger();

    bool isFullScreen = false;
    Views::Triggers::TriggerWindow *window;
};

} // namespace Wavoret::Shared::CustomStateTriggers
