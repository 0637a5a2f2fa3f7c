#pragma once
// Active while its window is at least MinWindowWidth wide and MinWindowHeight high. Decides at each
// write of either and at each change of the window, always on both sides; outside every window it
// keeps its state.

#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {
class TriggerWindow;
}

namespace Wavoret::Shared::CustomStateTriggers {

class AdaptiveTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double MinWindowWidth READ MinWindowWidth WRITE SetMinWindowWidth)
    Q_PROPERTY(double MinWindowHeight READ MinWindowHeight WRITE SetMinWindowHeight)

public:
    explicit AdaptiveTrigger(QObject *parent = nullptr);

    double MinWindowWidth() const { return minWindowWidth; }
    void SetMinWindowWidth(double newValue);
    double MinWindowHeight() const { return minWindowHeight; }
    void SetMinWindowHeight(double newValue);

private:
    void UpdateTrigger();

    double minWindowWidth = 0;
    double minWindowHeight = 0;
    Views::Triggers::TriggerWindow *window;
};

} // namespace Wavoret::Shared::CustomStateTriggers
