/*
 * Builds JSON text piece by piece in one byte buffer. Objects and arrays pass through Enter, which
 * counts depth and items, and the first failure sets a flag that stays set. Callers may therefore
 * go on writing after an error, because Take checks the flag at the end and gives no text.
 */
#include "JsonOut.h"

#include "model/contracts/ReadError.h"

#include <charconv>
#include <cmath>

namespace Wavoret::Contracts {

namespace {

constexpr qint64 kMaxItems = 2147483647;

char *EscapeUnit(char *out, char16_t unit)
{
    static constexpr char hex[] = "0123456789abcdef";
    *out++ = '\\';
    *out++ = 'u';
    *out++ = hex[(unit >> 12) & 0xF];
    *out++ = hex[(unit >> 8) & 0xF];
    *out++ = hex[(unit >> 4) & 0xF];
    *out++ = hex[unit & 0xF];
    return out;
}

} // namespace

void JsonOut::Integer(qint64 value)
{
    // The longest 64-bit integer, with its sign, has 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr - buffer);
}

void JsonOut::Unsigned(quint64 value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr - buffer);
}

void JsonOut::Number(double value)
{
    if (!std::isfinite(value)) {
        failed = true;
        return;
    }
    // "-0" would read back as the integer 0
    if (value == 0)
        value = 0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr - buffer);
}

// Writes the quoted text as UTF-8 in a single pass, without checking for space at each character.
void JsonOut::String(QStringView value)
{
    // The buffer is first made large enough for the worst case and cut at the end: "a/" reserves
    // 14 bytes and uses 5.
    const qsizetype start = text.size();
    // an escape takes six bytes, the most that one UTF-16 unit can need
    text.resize(start + 2 + value.size() * 6);
    char *const begin = text.data() + start;
    char *out = begin;
    *out++ = '"';
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c < 0x80) {
            switch (c) {
            case '"': *out++ = '\\'; *out++ = '"'; break;
            case '\\': *out++ = '\\'; *out++ = '\\'; break;
            case '/': *out++ = '\\'; *out++ = '/'; break;
            case '\b': *out++ = '\\'; *out++ = 'b'; break;
            case '\t': *out++ = '\\'; *out++ = 't'; break;
            case '\n': *out++ = '\\'; *out++ = 'n'; break;
            case '\f': *out++ = '\\'; *out++ = 'f'; break;
            case '\r': *out++ = '\\'; *out++ = 'r'; break;
            default:
                if (c < 0x20)
                    out = EscapeUnit(out, c);
                else
                    *out++ = char(c);
            }
        } else if (c == 0x85) {
            // Tested before the two-byte branch, which would otherwise write this unit unescaped.
            out = EscapeUnit(out, c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c == 0x2028 || c == 0x2029 || (c >= 0xD800 && c <= 0xDFFF) || c >= 0xFFFE) {
            // Surrogates are escaped one unit at a time, so a pair becomes two escapes and a lone
            // one still leaves valid UTF-8.
            out = EscapeUnit(out, c);
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    *out++ = '"';
    text.resize(start + (out - begin));
}

bool JsonOut::Enter(qsizetype count)
{
    // Subtracting count from the limit avoids an overflow that adding it to items could cause. A
    // failed Enter may leave depth raised, which does no harm once failed is set.
    if (failed || ++depth > kMaxDepth || items > kMaxItems - count) {
        failed = true;
        return false;
    }
    // Items add up over the whole text; closing an object or array lowers only depth.
    items += count;
    return true;
}

bool JsonOut::BeginObject(qsizetype members)
{
    if (!Enter(members))
        return false;
    text.append('{');
    return true;
}

void JsonOut::EndObject()
{
    --depth;
    text.append('}');
}

bool JsonOut::BeginArray(qsizetype elements)
{
    if (!Enter(elements))
        return false;
    text.append('[');
    return true;
}

void JsonOut::EndArray()
{
    --depth;
    text.append(']');
}

std::optional<QByteArray> JsonOut::Take()
{
    if (failed)
        return std::nullopt;
    // Moves the buffer out, so call Take once, after the last write.
    return std::move(text);
}

} // namespace Wavoret::Contracts
