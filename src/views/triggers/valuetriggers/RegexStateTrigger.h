#pragma once
// Active while Value (present) matches the regular expression Expression (not empty) with Options;
// decides at each write of the three. An expression that does not compile matches nothing.

#include "views/triggers/StateTriggerBase.h"

#include <QRegularExpression>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class RegexStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString Value READ Value WRITE SetValue)
    Q_PROPERTY(QString Expression READ Expression WRITE SetExpression)
    Q_PROPERTY(QRegularExpression::PatternOptions Options READ Options WRITE SetOptions)

public:
    using StateTriggerBase::StateTriggerBase;

    QString Value() const { return value; }
    void SetValue(QString newValue);
    QString Expression() const { return expression; }
    void SetExpression(QString newValue);
    QRegularExpression::PatternOptions Options() const { return options; }
    void SetOptions(QRegularExpression::PatternOptions newValue);

private:
    void UpdateTrigger();

    QString value;
    QString expression;
    QRegularExpression::PatternOptions options;
};

} // namespace Wavoret::Shared::CustomStateTriggers
