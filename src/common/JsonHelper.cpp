/*
 * Reads and edits the service's JSON as text, without building typed objects. The functions that
 * take a text let JsonParts split it one level deep and then pick or drop a member by name; the
 * ones that take JsonParts work on a split the caller already has. Text that cannot be parsed
 * mostly shows up as an empty result, and only GetDictionaryFromJson reports an error message.
 * Escaping stands apart from this and borrows the contract writer for control characters.
 */
#include "JsonHelper.h"

#include "model/contracts/Codec.h"

#include <QSet>

#include <charconv>

namespace Wavoret::Common {

namespace {

// The contract writer's escape of one character, without the quotes around it.
QString WriterEscape(QChar c)
{
    Contracts::JsonOut out;
    // The writer puts quotes around what it writes, so one character is cut from each end below.
    out.String(QStringView(&c, 1));
    const QByteArray quoted = out.Take().value_or(QByteArray());
    return QString::fromLatin1(quoted.mid(1, quoted.size() - 2));
}

} // namespace

DictionaryResult JsonHelper::GetDictionaryFromJson(const QString &jsonText, const QString &typesFormat)
{
    QString part = GetPartFromJson(jsonText, typesFormat);
    if (part.isEmpty())
        return {};
    // With quotes and braces gone, {"a":"1","b":"2"} is a:1,b:2 and can be split at the commas and
    // then at the colons. This holds only while keys and values contain none of these characters.
    part.remove(QLatin1Char('"')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    FlatDictionary dictionary;
    QSet<QString> keys;
    for (const QString &piece : part.split(QLatin1Char(','))) {
        const QStringList fields = piece.split(QLatin1Char(':'));
        if (fields.size() < 2)
            return {std::nullopt, QStringLiteral("%1: the entry \"%2\" has no \":\"").arg(typesFormat, piece)};
        if (keys.contains(fields[0]))
            return {std::nullopt, QStringLiteral("%1: the key \"%2\" comes twice").arg(typesFormat, fields[0])};
        keys.insert(fields[0]);
        dictionary.append({fields[0], fields[1]});
    }
    return {std::move(dictionary), {}};
}

QString JsonHelper::GetPartFromJson(const QString &jsonText, const QString &jsonPart)
{
    // A cheap test that spares a full parse for text that is plainly no JSON. It lets arrays
    // through as well; ParseObject then turns those down.
    if (!IsValidJson(jsonText))
        return {};
    const auto object = JsonParts::ParseObject(jsonText);
    return object ? GetNamedPartFromJson(*object, jsonPart) : QString();
}

QString JsonHelper::GetNamedPartFromJson(const JsonParts &jsonObject, const QString &jsonPart)
{
    const JsonParts::Part *part = jsonObject.Find(jsonPart);
    return part ? part->text : QString();
}

QString JsonHelper::GetNamedNumberValueFromJson(const JsonParts &jsonObject, const QString &name, qint32 number)
{
    const JsonParts::Part *part = jsonObject.Find(name);
    if (!part)
        return QString::number(number);
    // A number in quotes is a string to the parser, so "5" with its quotes gives the empty text
    // and not 5.
    if (!part->isNumber)
        return {};
    // read as the codec reads numbers: too small is zero, too large no number
    const auto read = Contracts::ReadValue<double>(part->text.toLatin1());
    if (read.error)
        return {};
    double value = read.value;
    if (value == 0)
        value = 0; // no "-0"
    // the same text whatever the locale: it is looked up among the type table's keys
    char buffer[32];
    // Writes the shortest form that reads back as the same double: 1 and 1.0 both give "1", and
    // 2.50 gives "2.5". That form takes at most 24 characters, so the buffer is large enough.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

bool JsonHelper::IsValidJson(const QString &jsonText)
{
    const QString trimmed = jsonText.trimmed();
    return (trimmed.startsWith(QLatin1Char('{')) && trimmed.endsWith(QLatin1Char('}'))) ||
           (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')));
}

QString JsonHelper::DeletePartFromJson(const QString &jsonText, const QString &jsonPart)
{
    // The search looks at the whole text, so it also passes when jsonPart stands only inside a
    // value. In that case all members are kept and the object comes back in compact form.
    if (jsonText.isEmpty() || !jsonText.contains(jsonPart))
        return {};
    const auto object = JsonParts::ParseObject(jsonText);
    return object ? object->ObjectTextWithout(jsonPart) : QString();
}

QString JsonHelper::EscapeSpecialSymbols(const QString &dataString)
{
    if (dataString.isEmpty())
        return dataString;
    QString escaped;
    escaped.reserve(dataString.size());
    for (const QChar c : dataString) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\u005c"); break;
        case '\'': escaped += QLatin1String("\\u0027"); break;
        case '"': escaped += QLatin1String("\\u0022"); break;
        default:
            // a raw control character would break the string it is placed in
            if (c.unicode() < 0x20)
                escaped += WriterEscape(c);
            else
                escaped += c;
        }
    }
    return escaped;
}

} // namespace Wavoret::Common
