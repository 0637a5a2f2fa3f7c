#pragma once
// A controller state (a ControllerState number) as ValueForControllerState when it is the state of
// the property ControllerState, else as ValueForOther.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromControllerStateToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(qint32, ControllerState, controllerState)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForControllerState, valueForControllerState)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForOther, valueForOther)

public:
    explicit FromControllerStateToValueConverter(QObject *parent = nullptr)
        : FromControllerStateToValueConverter(QVariant(), parent)
    {
    }

protected:
    FromControllerStateToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value, or one that is no controller state, answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    qint32 controllerState = 0;
    QVariant valueForControllerState;
    QVariant valueForOther;
};

} // namespace Wavoret::Shared::Converters
