#pragma once
// Tables of converter cases: what a binding hands the converter and what the element is to get, of
// its exact type; an invalid QVariant is "not set".

#include "views/converters/ValueConverter.h"

#include <QDebug>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace Wavoret::Testing {

struct ConverterCase {
    const char *what;
    QVariant value;
    QVariant expected;
    QVariant parameter = {};
};

inline std::string Show(const QVariant &value)
{
    if (!value.isValid()) {
        return "not set";
    }
    QString text;
    QDebug(&text) << value;
    return text.toStdString();
}

inline void ExpectCases(const Shared::Converters::ValueConverter &converter, std::initializer_list<ConverterCase> cases)
{
    for (const auto &c : cases) {
        const QVariant answer = converter.convert(c.value, c.parameter);
        EXPECT_TRUE(answer.metaType() == c.expected.metaType() && answer == c.expected)
            << converter.metaObject()->className() << ", " << c.what << ": " << Show(answer) << " instead of "
            << Show(c.expected);
    }
}

// QML's null, as a binding hands over a missing object.
inline const QVariant NUL = QVariant::fromValue(nullptr);

inline QVariant Text(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace Wavoret::Testing
