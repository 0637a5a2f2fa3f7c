/*
 * Turns the line style of a home group's header item into border widths held in a QMarginsF.
 */
#include "FromHeaderGroupTypeToBorderForm.h"

#include "model/base/BroadcastHomeGroupStructure.h"

#include <QMarginsF>

namespace Wavoret::Shared::Converters::General {

QVariant FromHeaderGroupTypeToBorderForm::Convert(const QVariant &value, const QVariant &) const
{
    using enum Common::HeaderGroupType;
    const auto *group = ConverterInput::Object<Types::Base::BroadcastHomeGroupStructure>(value);
    const auto header = group != nullptr ? group->HeaderItem() : nullptr;
    // This covers both a value that is no group and a group without a header item, so header is
    // not null below.
    if (!header) {
        return QVariant::fromValue(QMarginsF());
    }
    switch (header->headerGroupType()) {
    case HEADER_WITH_BOTH_LINE:
        // QMarginsF takes left, top, right, bottom, so (0, 1, 0, 1) draws the top and bottom
        // lines.
        return QVariant::fromValue(QMarginsF(0, 1, 0, 1));
    case HEADER_WITH_TOP_LINE:
        return QVariant::fromValue(QMarginsF(0, 1, 0, 0));
    case HEADER_WITH_BOTTOM_LINE:
        return QVariant::fromValue(QMarginsF(0, 0, 0, 1));
    default:
        return QVariant::fromValue(QMarginsF());
    }
}

} // namespace Wavoret::Shared::Converters::General
