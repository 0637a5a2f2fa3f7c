/*
 * Declares a converter with one markup property per player state. Convert hands the fields behind
 * them to the base, which picks one and brings it to the result type.
 */
#pragma once
// A player state (200 to 204) as the value for that state.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromPlaybackStateToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForStopped, valueForStopped)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForConnecting, valueForConnecting)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForBuffering, valueForBuffering)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForPlaying, valueForPlaying)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForPaused, valueForPaused)

public:
    // Passes an invalid default, so the values keep the types the markup gave them.
    explicit FromPlaybackStateToValueConverter(QObject *parent = nullptr)
        : FromPlaybackStateToValueConverter(QVariant(), parent)
    {
    }

protected:
    // A derived converter passes a typed default here; it fills the five fields at first and sets
    // the type each answer is converted to.
    FromPlaybackStateToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value or any other number answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForStopped;
    QVariant valueForConnecting;
    QVariant valueForBuffering;
    QVariant valueForPlaying;
    QVariant valueForPaused;
};

} // namespace Wavoret::Shared::Converters
