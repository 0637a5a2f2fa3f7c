/*
 * Declares a converter with one markup property per downloader state. Each property is backed by a
 * private field that starts with the result default, and Convert selects among the fields.
 */
#pragma once
// A downloader state (400 to 406) as the value for that state.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromDownloaderStateToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForInactive, valueForInactive)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForDownloading, valueForDownloading)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForPaused, valueForPaused)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForCanceled, valueForCanceled)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForFinished, valueForFinished)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForError, valueForError)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForTagging, valueForTagging)

public:
    // An invalid default means no fixed result type, so the values come back just as the markup
    // set them.
    explicit FromDownloaderStateToValueConverter(QObject *parent = nullptr)
        : FromDownloaderStateToValueConverter(QVariant(), parent)
    {
    }

protected:
    // For derived converters: the type of resultDefault becomes the type the values are converted
    // to, and its content fills each of the seven fields until the markup sets them.
    FromDownloaderStateToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value or any other number answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForInactive;
    QVariant valueForDownloading;
    QVariant valueForPaused;
    QVariant valueForCanceled;
    QVariant valueForFinished;
    QVariant valueForError;
    QVariant valueForTagging;
};

} // namespace Wavoret::Shared::Converters
