#pragma once
// Text-level helpers for the service's JSON: the type table, wrapper members, numbers, a cheap
// validity test, removal of a member, and escaping for bodies built by concatenation.

#include "JsonParts.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Wavoret::Common {

// Entries in the order they stood in the text; keys are distinct.
using FlatDictionary = QList<std::pair<QString, QString>>;

struct DictionaryResult {
    std::optional<FlatDictionary> value; // nothing when there is no such member
    QString error; // a piece without ":" or a key that came twice; value is then nothing

    explicit operator bool() const { return error.isEmpty(); }
};

class JsonHelper {
public:
    // The member typesFormat scanned as "key":"value" pairs; built for the type table, whose
    // entries hold no ",", ":", quote or brace.
    static DictionaryResult GetDictionaryFromJson(const QString &jsonText, const QString &typesFormat);
    // Compact text of a member of the top-level object; empty text when there is none.
    static QString GetPartFromJson(const QString &jsonText, const QString &jsonPart);
    static QString GetNamedPartFromJson(const JsonParts &jsonObject, const QString &jsonPart);
    // The member as decimal text, number when it is missing, empty text when it is no number.
    static QString GetNamedNumberValueFromJson(const JsonParts &jsonObject, const QString &name, qint32 number);
    // Only whether parsing is worth trying: the trimmed text is bracketed by {} or [].
    static bool IsValidJson(const QString &jsonText);
    // The top-level object without the member; empty text when the text does not even contain
    // jsonPart or is no object.
    static QString DeletePartFromJson(const QString &jsonText, const QString &jsonPart);
    // Makes the text safe between the double quotes of a JSON string.
    static QString EscapeSpecialSymbols(const QString &dataString);
};

} // namespace Wavoret::Common
