/*
 * Builds the object text piece by piece: the public methods turn their value into JSON text, and
 * Member joins it to what is there, while the outer braces come only with ToString.
 */
#include "JsonBody.h"

#include "common/JsonHelper.h"

namespace Wavoret::Api::Requests {

JsonBody &JsonBody::Text(const QString &name, const QString &value)
{
    return Member(name, QLatin1Char('"') + Common::JsonHelper::EscapeSpecialSymbols(value) + QLatin1Char('"'));
}

JsonBody &JsonBody::Number(const QString &name, qint64 value)
{
    return Member(name, QString::number(value));
}

JsonBody &JsonBody::Object(const QString &name, const JsonBody &value)
{
    return Member(name, value.ToString());
}

// An empty list gives [].
JsonBody &JsonBody::Texts(const QString &name, const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << QLatin1Char('"') + Common::JsonHelper::EscapeSpecialSymbols(value) + QLatin1Char('"');
    return Member(name, QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']'));
}

// The name is written unescaped, unlike the values. Text("a", "x") and then Number("b", 5) leave
// "a":"x","b":5 in members.
JsonBody &JsonBody::Member(const QString &name, const QString &valueText)
{
    if (!members.isEmpty()) {
        members += QLatin1Char(',');
    }
    members += QLatin1Char('"') + name + QStringLiteral("\":") + valueText;
    return *this;
}

} // namespace Wavoret::Api::Requests
