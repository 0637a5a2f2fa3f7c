/*
 * Cuts a JSON text into its top-level members or elements in a single streaming pass. Parse feeds
 * the UTF-8 bytes to rapidjson's Reader, which calls Splitter for each token; Splitter writes each
 * value inside the top-level container to a JsonOut and appends it as a Part once it is complete.
 * ObjectTextWithout goes the other way and joins parts into an object text. The callbacks share
 * the depth, the open levels and the pending name, so they rely on the reader's token order.
 */
#include "JsonParts.h"

#include "model/contracts/JsonOut.h"
#include "model/contracts/ReadError.h"

#include <rapidjson/reader.h>

#include <string_view>
#include <vector>

namespace Wavoret::Common {

namespace {

using Contracts::JsonOut;
using rapidjson::SizeType;

QString Utf8(const char *text, SizeType length)
{
    return QString::fromUtf8(text, qsizetype(length));
}

QString Written(JsonOut &out)
{
    return QString::fromUtf8(out.Take().value_or(QByteArray()));
}

// Rewrites every value below the top level into the writer's compact form and cuts it into parts.
// Numbers pass as their own text: the codec converts them, so no digit is changed on the way.
class Splitter {
public:
    enum class Top { None, Scalar, Object, Array };

    Top top = Top::None;
    QList<JsonParts::Part> parts;

    bool Null() { return Scalar([this] { out.Null(); }); }
    bool Bool(bool value) { return Scalar([this, value] { out.Boolean(value); }); }
    // The reader calls this for numbers because Parse sets kParseNumbersAsStringsFlag. The digits
    // go out unchanged, so 1.10 stays 1.10.
    bool RawNumber(const char *text, SizeType length, bool)
    {
        return Scalar([this, text, length] {
            out.Raw(std::string_view(text, length));
            // Only a number that is itself a member or element marks its part. In {"a":[1]} the 1
            // is read at depth 2, so the part a is not a number.
            number = depth == 1;
        });
    }
    bool String(const char *text, SizeType length, bool)
    {
        return Scalar([this, text, length] { out.String(Utf8(text, length)); });
    }
    // not called: numbers come as text
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }

    bool StartObject() { return Open(false); }
    bool StartArray() { return Open(true); }
    bool EndObject(SizeType) { return Close(); }
    bool EndArray(SizeType) { return Close(); }

    bool Key(const char *text, SizeType length, bool)
    {
        // A key of the top-level object names the next part and stays out of its text, while a
        // deeper key belongs to the text: {"a":{"b":1}} gives the part a with the text {"b":1}.
        if (depth == 1) {
            name = Utf8(text, length);
            return true;
        }
        Separate();
        out.String(Utf8(text, length));
        out.Raw(":");
        return true;
    }

private:
    // One open container below the top-level one: whether it is an array, and whether it still
    // waits for its first entry.
    struct Level {
        bool array = false;
        bool first = true;
    };

    // Puts a comma before every entry but the first of the innermost container. Objects call it
    // from Key and arrays from BeginValue. It needs depth above 1, since the top-level container
    // has no entry in levels.
    void Separate()
    {
        Level &level = levels.back();
        if (!level.first)
            out.Raw(",");
        level.first = false;
    }

    // Before every value: a new part at the first level, a comma between array elements below it.
    void BeginValue()
    {
        if (depth == 1) {
            out = JsonOut();
            number = false;
        } else if (depth > 1 && levels.back().array) {
            Separate();
        }
    }

    template <class Write>
    bool Scalar(Write write)
    {
        // The whole text is a single scalar. It is only noted here, and Parse turns it down by the
        // value of top.
        if (depth == 0) {
            top = Top::Scalar;
            return true;
        }
        BeginValue();
        write();
        if (depth == 1)
            Finish();
        return true;
    }

    bool Open(bool array)
    {
        if (depth == 0) {
            top = array ? Top::Array : Top::Object;
            ++depth;
            return true;
        }
        // Tested before depth grows, so at most kMaxDepth containers are open at once, the
        // top-level one included. Returning false stops the reader, and Parse then gives nothing.
        if (depth >= Contracts::kMaxDepth)
            return false;
        // This comes before the new level is pushed, because a comma belongs to the enclosing
        // array, whose level must still be the last one.
        BeginValue();
        if (!(array ? out.BeginArray(0) : out.BeginObject(0)))
            return false;
        ++depth;
        levels.push_back({array, true});
        return true;
    }

    bool Close()
    {
        // The brackets of the top-level container are not written to any part, so its end has
        // nothing to close or store.
        if (--depth == 0)
            return true;
        levels.back().array ? out.EndArray() : out.EndObject();
        levels.pop_back();
        // Back at depth 1 the nested value is complete, its closing bracket included, and can be
        // stored as one part.
        if (depth == 1)
            Finish();
        return true;
    }

    void Finish()
    {
        parts.append({std::move(name), Written(out), number});
        // A moved-from string has no guaranteed content, so it is emptied explicitly for the next
        // part.
        name.clear();
    }

    // Counts the open containers: 0 outside the text's outer brackets, 1 directly inside them.
    // While it is at least 1, levels holds one entry fewer than this.
    int depth = 0;
    std::vector<Level> levels;
    JsonOut out;
    QString name;
    bool number = false;
};

} // namespace

std::optional<JsonParts> JsonParts::ParseObject(const QString &jsonText)
{
    return Parse(jsonText, false);
}

std::optional<JsonParts> JsonParts::ParseArray(const QString &jsonText)
{
    return Parse(jsonText, true);
}

std::optional<JsonParts> JsonParts::Parse(const QString &jsonText, bool array)
{
    // The stream only points into this array, so the array has to outlive the parse.
    const QByteArray utf8 = jsonText.toUtf8();
    rapidjson::StringStream stream(utf8.constData());
    Splitter splitter;
    rapidjson::Reader reader;
    if (!reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, splitter))
        return std::nullopt;
    // the tokenizer stops at a zero byte; whatever follows it is not part of a JSON text
    if (stream.Tell() != size_t(utf8.size()))
        return std::nullopt;
    // A well-formed text of the other kind is refused as well: ParseObject gives nothing for [1]
    // and ParseArray nothing for {"a":1}.
    if (splitter.top != (array ? Splitter::Top::Array : Splitter::Top::Object))
        return std::nullopt;
    JsonParts result;
    result.parts = std::move(splitter.parts);
    return result;
}

// The pointer leads into this object's own list, so it must not be used after the JsonParts is
// gone or changed.
const JsonParts::Part *JsonParts::Find(QStringView name) const
{
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        if (part->name == name)
            return &*part;
    }
    return nullptr;
}

QString JsonParts::ObjectTextWithout(QStringView name) const
{
    JsonOut out;
    out.BeginObject(0);
    bool first = true;
    for (const Part &part : parts) {
        if (part.name == name)
            continue;
        // The flag is cleared only by a member that is written, so leaving out the first one gives
        // no stray comma: {"a":1,"b":2} without a is {"b":2}.
        if (!first)
            out.Raw(",");
        first = false;
        out.String(part.name);
        out.Raw(":");
        const QByteArray text = part.text.toUtf8();
        // The text is already in the writer's form and goes in raw; writing it as a string would
        // quote it a second time.
        out.Raw(std::string_view(text.constData(), size_t(text.size())));
    }
    out.EndObject();
    return Written(out);
}

} // namespace Wavoret::Common
