/*
 * Picks one of two fixed margins by whether a QQuickItem has children.
 */
#include "FromPanelItemsCountToMarginConverter.h"

#include <QMarginsF>
#include <QQuickItem>

namespace Wavoret::Shared::Converters::General {

QVariant FromPanelItemsCountToMarginConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto *panel = ConverterInput::Object<QQuickItem>(value);
    const bool filled = panel != nullptr && !panel->childItems().isEmpty();
    // The order is left, top, right, bottom, so only the vertical margins differ.
    return QVariant::fromValue(filled ? QMarginsF(0, 30, 0, 30) : QMarginsF(0, 4, 0, 4));
}

} // namespace Wavoret::Shared::Converters::General
