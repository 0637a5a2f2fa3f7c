/*
 * Declares a two-way converter that derives straight from ValueConverter, as it needs neither
 * value properties nor a result type.
 */
#pragma once
// A combo box's selected item both ways, unchanged.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromStringToComboboxitemConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    // Invokable, so that QML can call it.
    Q_INVOKABLE QVariant convertBack(const QVariant &value, const QVariant &parameter = QVariant()) const;

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters
