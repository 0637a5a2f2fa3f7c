#pragma once
// The base of every value converter that the markup declares: convert turns a bound value, and the
// binding's parameter, into what an element shows. An invalid answer means "not set": the element
// keeps its default. The markup gets that with a Binding that holds only while there is an answer:
//
//     FromPlaybackStateToVisibilityConverter { id: playingOnly; valueForPlaying: true; valueForStopped: false }
//     Binding {
//         target: playingIcon; property: "visible"
//         value: playingOnly.convert(status.PlayerStateIndex)
//         when: playingOnly.convert(status.PlayerStateIndex) !== undefined
//     }
//
// Converters keep no state between calls and never throw. A value of a type that a converter does not
// take answers "not set" and is logged; a missing value answers what the converter says for it, else
// "not set". Visibilities are booleans (true: visible), brushes colours, thicknesses QMarginsF, images
// QUrl, durations numbers of seconds.

#include "views/converters/ConverterInput.h"

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <optional>
#include <QtQml/qqmlregistration.h>

// A property that the markup sets, over the member name: under its own name, and under the member's
// (the name with a small first letter), as QML object declarations need it.
#define WAVORET_CONVERTER_PROPERTY(Type, Name, name)                                                                   \
    Q_PROPERTY(Type Name MEMBER name)                                                                                  \
    Q_PROPERTY(Type name MEMBER name)

namespace Wavoret::Shared::Converters {

class ValueConverter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ValueConverter(QObject *parent = nullptr);

    Q_INVOKABLE QVariant convert(const QVariant &value, const QVariant &parameter = QVariant()) const;

protected:
    virtual QVariant Convert(const QVariant &value, const QVariant &parameter) const = 0;

    // The value through reader (a ConverterInput function); a present value that it cannot read is
    // logged. Nothing for both.
    template <class Reader>
    auto Read(const QVariant &value, Reader reader) const -> decltype(reader(value))
    {
        auto read = reader(value);
        if (!read && !ConverterInput::IsAbsent(value)) {
            ReportWrongType(value);
        }
        return read;
    }
    // Whether the value is present but not readable through reader; such a value is logged.
    template <class Reader>
    bool IsWrongType(const QVariant &value, Reader reader) const
    {
        return !ConverterInput::IsAbsent(value) && !Read(value, reader);
    }
    // The binding's parameter as a text, the empty text for none; one that is no text is logged and
    // gives nothing.
    std::optional<QString> ParameterText(const QVariant &parameter) const;
    // Whether the parameter is the text "direct" (or, with emptyIsDirect, a missing or empty one).
    std::optional<bool> IsDirect(const QVariant &parameter, bool emptyIsDirect = false) const;
    // "not set", logged with the value's type.
    QVariant WrongType(const QVariant &value) const;
    void ReportWrongType(const QVariant &value) const;
    // The application's resource under key; a missing one is logged and answers "not set".
    QVariant Resource(const QString &key) const;
    // The text of a resource key, through the localisation table.
    static QString Text(const QString &key);
    // An image of the application's own: "qrc:/Images/" + fileName.
    static QUrl Image(const QString &fileName);

    // "Class : operation : " + what, in the log of the views.
    void Report(const char *operation, const QString &what) const;
};

} // namespace Wavoret::Shared::Converters
