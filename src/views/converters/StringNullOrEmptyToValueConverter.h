/*
 * Declares a converter with two markup values and a flag that swaps them. A value that cannot be
 * read as text gets neither and answers "not set".
 */
#pragma once
// A missing or empty text as one value, any other text as another; IsReverse swaps the two.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class StringNullOrEmptyToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForIsNullOrEmpty, valueForIsNullOrEmpty)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForNotNullOrEmpty, valueForNotNullOrEmpty)
    WAVORET_CONVERTER_PROPERTY(bool, IsReverse, isReverse)

public:
    explicit StringNullOrEmptyToValueConverter(QObject *parent = nullptr)
        : StringNullOrEmptyToValueConverter(QVariant(), parent)
    {
    }

protected:
    // The default passed by a derived converter fills both value fields and sets the type of the
    // answer; isReverse is not affected by it.
    StringNullOrEmptyToValueConverter(const QVariant &resultDefault, QObject *parent);
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForIsNullOrEmpty;
    QVariant valueForNotNullOrEmpty;
    bool isReverse = false;
};

} // namespace Wavoret::Shared::Converters
