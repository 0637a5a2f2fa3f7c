#pragma once
// The compact JSON text that the contract writer produces. Strings are escaped the way the service's
// own serializer does it: every slash, the named control escapes, and \u with lower-case hex for the
// other controls, U+0085, U+2028, U+2029, each surrogate code unit on its own, U+FFFE and U+FFFF.

#include <QByteArray>
#include <QStringView>

#include <optional>
#include <string_view>

namespace Wavoret::Contracts {

class JsonOut {
public:
    JsonOut() { text.reserve(256); }

    void Raw(std::string_view raw) { text.append(raw.data(), qsizetype(raw.size())); }
    void Null() { Raw("null"); }
    void Boolean(bool value) { Raw(value ? std::string_view("true") : std::string_view("false")); }
    void Integer(qint64 value);
    void Unsigned(quint64 value);
    void Number(double value); // fails the write for NaN and infinities
    void String(QStringView value);

    // Each counts its members or elements as items and fails beyond the depth limit.
    bool BeginObject(qsizetype members);
    void EndObject();
    bool BeginArray(qsizetype elements);
    void EndArray();

    void Fail() { failed = true; }
    std::optional<QByteArray> Take();

private:
    bool Enter(qsizetype items);

    QByteArray text;
    qint64 items = 0;
    int depth = 0;
    bool failed = false;
};

} // namespace Wavoret::Contracts
