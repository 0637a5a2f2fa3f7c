#pragma once
// The base of the generic converter families: the markup fills one "value for" property per case of
// the input, and a fixed rule picks the property for a value. A closed converter fixes the type of the
// values (they are converted to it) and what they are before the markup sets them; a family that the
// markup creates by itself gives its values back as they were set, and "not set" for unset ones.

#include "views/converters/ValueConverter.h"

#include <QColor>
#include <QFont>

#include <initializer_list>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class GenericValueConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The result types of the closed converters, each with its value before the markup sets one.
    static QVariant VisibilityResult() { return true; }               // visible
    static QVariant BrushResult() { return QColor(Qt::transparent); } // no brush paints nothing
    static QVariant FontWeightResult() { return int(QFont::Normal); }
    static QVariant DoubleResult() { return 0.0; }
    static QVariant Int32Result() { return qint32(0); }
    static QVariant BooleanResult() { return false; }
    static QVariant TextResult() { return QString(); }

protected:
    explicit GenericValueConverter(QVariant resultDefault, QObject *parent);

    // What every value property holds at first.
    const QVariant &ResultDefault() const { return resultDefault; }
    // The value as the result type; one that does not convert is logged and answers "not set".
    QVariant Result(const QVariant &value) const;
    // The value's number selects cases[number - first]; absent and other numbers answer "not set", a
    // value that is no number is logged as well.
    QVariant Pick(const QVariant &value, qint32 first, std::initializer_list<QVariant> cases) const;

private:
    const QVariant resultDefault;
};

} // namespace Wavoret::Shared::Converters
