#pragma once
// A trigger that is active while its window's width lies in a band [lower, upper), on any device but
// a phone, or, as a phone trigger, while the stored device family is MOBILE at any width. It decides
// when it is made, when it reaches a window and at every resize of that window; a change of the
// device family shows at the next resize.

#include "StateTriggerBase.h"
#include "model/enums/ApplicationEnums.h"

#include <QQmlParserStatus>

#include <limits>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class TriggerWindow;

class WindowSizeTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

public:
    struct Rule {
        bool phone;
        double lower;
        double upper;
    };
    static constexpr double NO_UPPER = std::numeric_limits<double>::infinity();
    static constexpr Rule Band(double lower, double upper = NO_UPPER) { return {false, lower, upper}; }
    static constexpr Rule Phone() { return {true, 0, NO_UPPER}; }

    // The rule at that width in device-independent pixels on that device family.
    bool ActiveAt(double width, Common::DeviceFamily family) const;
    // Decides now with the window's width and the stored device family; a band trigger outside
    // every window is inactive.
    void SetTrigger();

    void classBegin() override {}
    void componentComplete() override;

protected:
    WindowSizeTrigger(Rule rule, QObject *parent);

private:
    const Rule rule;
    TriggerWindow *window;
};

} // namespace Wavoret::Shared::Views::Triggers
