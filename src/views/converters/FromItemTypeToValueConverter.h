#pragma once
// An item kind (an ItemType number) as ValueForSelected when it is SelectedItemType, else as ValueForOther.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromItemTypeToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(qint32, SelectedItemType, selectedItemType)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForSelected, valueForSelected)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForOther, valueForOther)

public:
    explicit FromItemTypeToValueConverter(QObject *parent = nullptr) : FromItemTypeToValueConverter(QVariant(), parent)
    {
    }

protected:
    FromItemTypeToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    qint32 selectedItemType = 0;
    QVariant valueForSelected;
    QVariant valueForOther;
};

} // namespace Wavoret::Shared::Converters
