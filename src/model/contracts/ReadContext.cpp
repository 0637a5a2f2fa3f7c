/*
 * Turns one JSON text into C++ objects by way of a tokenizer's events. Run copies the text into a
 * buffer, pushes the root frame and starts RapidJSON's reader, whose events reach OnScalar, OnKey,
 * BeginValue and OnEnd through the Events adapter. The frame on top of the stack decides where a
 * value goes: its slot function stores a scalar, and for an object or array pushes one more frame,
 * which OnEnd pops. A step that returns false ends the parse, and the first error recorded by Fail
 * is the one reported. A context serves one Run, since its stack and counters are not reset.
 */
#include "ReadContext.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

namespace Wavoret::Contracts {

namespace {

constexpr std::string_view kTypeHint = "__type";
constexpr std::string_view kDataContractPrefix = "http://schemas.datacontract.org/2004/07/";

// Bytes that are not valid UTF-8 turn into replacement characters, so this conversion does not
// fail.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Numbers come as their text and are converted here: std::from_chars rounds correctly whatever the
// locale, and RapidJSON's own conversion of long fractions with huge exponents reads out of bounds.
Scalar NumberScalar(std::string_view token)
{
    const char *const begin = token.data();
    const char *const end = begin + token.size();
    // a plain scan: find_first_of would search the three characters for every digit
    const bool integral = std::none_of(begin, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    if (integral) {
        // The signed type is tried first: 9223372036854775807 still fits it, while
        // 9223372036854775808 fits only bigUnsigned. -9223372036854775809 fits neither, because
        // from_chars takes no minus sign for an unsigned type, and goes on to the double below.
        Scalar scalar{Scalar::Kind::Integer};
        scalar.text = token;
        if (std::from_chars(begin, end, scalar.integer).ec == std::errc())
            return scalar;
        scalar.kind = Scalar::Kind::BigUnsigned;
        if (std::from_chars(begin, end, scalar.bigUnsigned).ec == std::errc())
            return scalar;
    }
    Scalar scalar{Scalar::Kind::Double};
    // The text is kept beside the value because a text member also accepts a number and takes it
    // as written, so 1.50 keeps its last zero.
    scalar.text = token;
    if (std::from_chars(begin, end, scalar.number).ec == std::errc::result_out_of_range) {
        // too small gives zero, too large infinity, as a strtod would
        const size_t exponent = token.find_first_of("eE");
        const bool negativeExponent =
            exponent != std::string_view::npos && token.substr(exponent + 1).starts_with('-');
        const std::string_view digits = token.substr(token.starts_with('-') ? 1 : 0);
        const bool tiny = negativeExponent || digits.starts_with('0');
        // from_chars leaves its output alone when the value is out of range, so it is set by hand.
        // For -1e400 the exponent has no minus sign and digits starts with 1, which gives infinity
        // here; the sign is put back below.
        scalar.number = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (token.starts_with('-'))
            scalar.number = -scalar.number;
    }
    return scalar;
}

// Member names are short: comparing them eight bytes at a time costs less than a call to memcmp.
bool SameName(std::string_view a, std::string_view b)
{
    // The loops below read b by the length of a, so the sizes must be equal first.
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        // memcpy works at any alignment. A name of 10 bytes takes one block of eight here and its
        // last two bytes in the loop below.
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y)
            return false;
    }
    for (; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The thread's buffer for in-place parsing, or a buffer of its own for a read that starts while the
// thread's is taken.
class ThreadBuffer {
public:
    // owner is set from busy before the body raises the flag, so only the first buffer alive on a
    // thread gets the kept string.
    ThreadBuffer() : owner(!busy) { busy = true; }
    ~ThreadBuffer()
    {
        // A nested buffer must leave busy set, because the outer read is still parsing inside
        // kept.
        if (!owner)
            return;
        busy = false;
        // Swapping with an empty string gives the memory back, which clear() would not promise.
        // With the limit of 4 MiB, the buffer of a 10 MiB text is released and that of a small
        // text stays for the next read.
        if (kept.capacity() > kKeptCapacity)
            std::string().swap(kept);
    }
    ThreadBuffer(const ThreadBuffer &) = delete;
    ThreadBuffer &operator=(const ThreadBuffer &) = delete;

    std::string &text() { return owner ? kept : own; }

private:
    static constexpr size_t kKeptCapacity = size_t(4) << 20;
    static thread_local std::string kept;
    static thread_local bool busy;
    const bool owner;
    std::string own;
};

thread_local std::string ThreadBuffer::kept;
thread_local bool ThreadBuffer::busy = false;

// Adapts RapidJSON's SAX events to the context.
class Events {
public:
    explicit Events(ReadContext &context) : context(context) {}

    bool Null() { return context.OnScalar({}); }
    bool Bool(bool value)
    {
        Scalar scalar{Scalar::Kind::Bool};
        scalar.boolean = value;
        return context.OnScalar(scalar);
    }
    bool RawNumber(const char *text, rapidjson::SizeType length, bool)
    {
        return context.OnScalar(NumberScalar({text, length}));
    }
    // not called: numbers come as text
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
    bool String(const char *text, rapidjson::SizeType length, bool)
    {
        Scalar scalar{Scalar::Kind::String};
        scalar.text = {text, length};
        return context.OnScalar(scalar);
    }
    bool StartObject() { return context.OnStartObject(); }
    bool Key(const char *text, rapidjson::SizeType length, bool) { return context.OnKey({text, length}); }
    // Objects and arrays close the same way: the top frame knows its own kind, and the tokenizer's
    // count is not needed.
    bool EndObject(rapidjson::SizeType) { return context.OnEnd(); }
    bool StartArray() { return context.OnStartArray(); }
    bool EndArray(rapidjson::SizeType) { return context.OnEnd(); }

private:
    ReadContext &context;
};

} // namespace

bool ReadContext::Run(QByteArrayView json, const SlotOps &root, void *rootOwner)
{
    // top starts at -1, so the root frame takes index 0. It stays there to the end, since OnEnd
    // pops only what an opened object or array pushed.
    Frame &frame = Push(FrameKind::Root, rootOwner);
    frame.element = &root;

    // Parsing a copy in place spares the tokenizer a copy of every string it decodes; the copy also
    // gives the zero byte that the in-place stream ends at. The copy's buffer stays with the thread, so
    // that a large text does not fault in fresh pages on every read.
    ThreadBuffer copy;
    std::string &buffer = copy.text();
    buffer.assign(json.data(), size_t(json.size()));
    rapidjson::InsituStringStream stream(buffer.data());
    Events events(*this);
    rapidjson::Reader reader;
    // The recursive parser is the faster one; its depth stays bounded because every object and array,
    // skipped ones included, passes OnStartObject or OnStartArray first, which stop beyond kMaxDepth.
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, events);
    // This comes before the look at result: after a callback returns false, RapidJSON reports a
    // mere termination, while firstError already holds the real reason.
    if (failed)
        return false;
    // An empty text ends here too, as RapidJSON treats an empty document as an error.
    if (!result) {
        return Fail(ReadErrorKind::MalformedText,
                    QStringLiteral("malformed JSON at offset %1: %2")
                        .arg(result.Offset())
                        .arg(QString::fromUtf8(rapidjson::GetParseError_En(result.Code()))));
    }
    // The tokenizer stops at a zero byte; whatever follows it is not part of a JSON text.
    if (stream.Tell() != size_t(json.size()))
        return Fail(ReadErrorKind::MalformedText, QStringLiteral("text goes on after the value"));
    return true;
}

// Frames are reused, so the fields an earlier user may have set are put back here, except values,
// which BeginAnyArray clears. The array has room for the root and kMaxDepth containers; BeginValue
// checks the depth before anything is pushed, which keeps the index in range. The frames never
// move, so a reference or a pointer into one stays good across further pushes.
ReadContext::Frame &ReadContext::Push(FrameKind kind, void *target)
{
    Frame &frame = frames[size_t(++top)];
    frame.kind = kind;
    frame.keyed = false;
    frame.hintPending = false;
    frame.skipPending = false;
    frame.pending = -1;
    frame.last = -1;
    frame.skipDepth = 0;
    frame.seen[0] = frame.seen[1] = 0;
    frame.target = target;
    frame.record = nullptr;
    frame.element = nullptr;
    frame.deliver = nullptr;
    return frame;
}

bool ReadContext::CountItems(qint64 count)
{
    // The subtraction keeps the sum from overflowing. With a limit of 10 and 8 items so far, a
    // count of 2 passes (8 > 8 is false) and a count of 3 fails (8 > 7).
    if (items > limits.maxItems - count)
        return Fail(ReadErrorKind::TooManyItems,
                    QStringLiteral("more than %1 members and elements in one text").arg(limits.maxItems));
    items += count;
    return true;
}

void ReadContext::BeginRecord(const RecordOps &ops, void *record)
{
    Push(FrameKind::Record, record).record = &ops;
}

void ReadContext::BeginList(const SlotOps &element, void *list)
{
    Push(FrameKind::List, list).element = &element;
}

// The elements gather in the frame's own values and go to deliver when the array closes, so owner
// has to live until then. Clearing drops whatever an earlier array at this depth left behind.
void ReadContext::BeginAnyArray(const SlotOps &element, void (*deliver)(void *, QVariantList &&), void *owner)
{
    Frame &frame = Push(FrameKind::AnyArray, owner);
    frame.element = &element;
    frame.deliver = deliver;
    frame.values.clear();
}

// One frame covers a whole skipped value however deep it goes; the 1 stands for the object or
// array that has just opened.
void ReadContext::BeginSkip()
{
    Push(FrameKind::Skip, nullptr).skipDepth = 1;
}

bool ReadContext::NullFor(std::string_view valueType)
{
    return Fail(ReadErrorKind::NullValue,
                QStringLiteral("%1: JSON null for a value of type %2").arg(Where(), Text(valueType)));
}

bool ReadContext::WrongJsonType(std::string_view expected, std::string_view found)
{
    return Fail(ReadErrorKind::WrongJsonType,
                QStringLiteral("%1: expected %2, found %3").arg(Where(), Text(expected), Text(found)));
}

std::string_view ReadContext::KindName(const Scalar &value)
{
    switch (value.kind) {
    case Scalar::Kind::Null: return "null";
    case Scalar::Kind::Bool: return "a boolean";
    case Scalar::Kind::String: return "a text";
    default: return "a number";
    }
}

// Must be called while a value for the top frame arrives, because the place is found from that
// frame: the address of the pending member's table entry, or of the element slot. For the texts
// "a", "a", "a" at one place, the first call converts and notes the view, the second converts
// again and keeps the QString, and the third returns the kept one.
QString ReadContext::SharedText(std::string_view text)
{
    const Frame &frame = frames[size_t(top)];
    const void *place = frame.kind == FrameKind::Record
        ? static_cast<const void *>(&frame.record->members[frame.pending])
        : static_cast<const void *>(frame.element);
    // Neighbouring members of one table get neighbouring entries, and members 64 apart share one.
    // A clash costs only a new conversion, since the place is compared before anything is shared.
    RecentText &recent = recentTexts[(std::uintptr_t(place) / sizeof(MemberOps)) % recentTexts.size()];
    if (recent.place == place && recent.text == text) {
        // kept from the first repeat on: a text seen once (an id, a name) is not worth keeping
        if (!recent.value)
            recent.value = Text(text);
        return *recent.value;
    }
    recent.place = place;
    recent.text = text;
    recent.value.reset();
    return Text(text);
}

bool ReadContext::OnScalar(const Scalar &value)
{
    Frame &frame = frames[size_t(top)];
    switch (frame.kind) {
    case FrameKind::Skip: return true;
    case FrameKind::Record:
        // Both flags speak for a single value and are cleared as soon as it comes; left set, they
        // would swallow the value of the next member.
        if (frame.hintPending) {
            frame.hintPending = false;
            return CheckTypeHint(value);
        }
        if (frame.skipPending) {
            frame.skipPending = false;
            return true;
        }
        return frame.record->members[frame.pending].slot.scalar(frame.target, value, *this);
    // Elements are counted one by one as they arrive. Record members are not counted here, because
    // SlotObject counts them all when the record begins.
    case FrameKind::List: return CountItems(1) && frame.element->scalar(frame.target, value, *this);
    case FrameKind::AnyArray: return CountItems(1) && frame.element->scalar(&frame.values, value, *this);
    case FrameKind::Root: return frame.element->scalar(frame.target, value, *this);
    }
    return false;
}

bool ReadContext::OnKey(std::string_view name)
{
    Frame &frame = frames[size_t(top)];
    if (frame.kind == FrameKind::Skip)
        return true;

    // A type hint is a hint only as the first member of its object.
    if (!frame.keyed) {
        frame.keyed = true;
        if (name == kTypeHint) {
            frame.hintPending = true;
            return true;
        }
    }

    // Keys occur only inside objects, and the frame of an object is either Skip, handled above, or
    // Record, so record is set here.
    const RecordOps &ops = *frame.record;
    // Text in writer order finds each member at the first comparison.
    int index = frame.last;
    for (int tried = 0; tried < ops.count; ++tried) {
        // The search goes round the table once, starting after the last match. With four members
        // and last at 1, it tries 2, 3, 0 and 1; with last still at -1 it starts at 0.
        index = index + 1 < ops.count ? index + 1 : 0;
        const std::string_view candidate = ops.members[index].name;
        if (!SameName(candidate, name))
            continue;
        // One bit per member tells whether it was read: index 70 is bit 6 of the second word. Two
        // words suffice because RecordTable refuses records of more than 128 members.
        std::uint64_t &word = frame.seen[index / 64];
        const std::uint64_t bit = std::uint64_t(1) << (index % 64);
        if (word & bit) {
            return Fail(ReadErrorKind::DuplicateMember,
                        QStringLiteral("%1 has the member %2 twice").arg(Text(ops.contract), Text(name)));
        }
        word |= bit;
        frame.last = index;
        frame.pending = index;
        return true;
    }
    // An unknown name is skipped even when it repeats. last stays as it was, so the next known
    // member is still looked for from the same position.
    frame.skipPending = true;
    return true;
}

bool ReadContext::OnStartObject()
{
    return BeginValue(true);
}

bool ReadContext::OnStartArray()
{
    return BeginValue(false);
}

bool ReadContext::BeginValue(bool object)
{
    // 64 nested objects and arrays pass and the 65th fails, before a frame is touched. Skipped
    // ones need this count as well, because they do not make the stack grow.
    if (++open > kMaxDepth)
        return Fail(ReadErrorKind::TooDeep, QStringLiteral("nested deeper than %1").arg(kMaxDepth));

    Frame &frame = frames[size_t(top)];
    const SlotOps *slot = nullptr;
    void *owner = frame.target;
    switch (frame.kind) {
    case FrameKind::Skip: ++frame.skipDepth; return true;
    case FrameKind::Record:
        // The message names only the contract: the hint is the first member, so pending is still
        // -1 and Where() could not index with it.
        if (frame.hintPending)
            return Fail(ReadErrorKind::WrongTypeHint, QStringLiteral("%1: the type hint is not a text")
                                                          .arg(Text(frame.record->contract)));
        if (frame.skipPending) {
            frame.skipPending = false;
            BeginSkip();
            return true;
        }
        slot = &frame.record->members[frame.pending].slot;
        break;
    case FrameKind::List:
        if (!CountItems(1))
            return false;
        slot = frame.element;
        break;
    case FrameKind::AnyArray:
        if (!CountItems(1))
            return false;
        slot = frame.element;
        owner = &frame.values;
        break;
    case FrameKind::Root: slot = frame.element; break;
    }
    // A slot function that returns true must have pushed exactly one frame, because OnEnd will pop
    // one for this object or array.
    return object ? slot->object(owner, *this) : slot->array(owner, *this);
}

bool ReadContext::OnEnd()
{
    --open;
    Frame &frame = frames[size_t(top)];
    // For a skipped {"a":[1]} the depth goes from 1 to 2 at the bracket, back to 1 when the array
    // closes, and to 0 at the brace, where the frame is popped.
    if (frame.kind == FrameKind::Skip && --frame.skipDepth > 0)
        return true;
    --top;
    if (frame.kind == FrameKind::AnyArray)
        frame.deliver(frame.target, std::move(frame.values));
    return true;
}

bool ReadContext::CheckTypeHint(const Scalar &value)
{
    const RecordOps &ops = *frames[size_t(top)].record;
    if (value.kind != Scalar::Kind::String)
        return Fail(ReadErrorKind::WrongTypeHint,
                    QStringLiteral("%1: the type hint is not a text").arg(Text(ops.contract)));

    // "Name:#Namespace" or the same with the data-contract namespace spelled out
    const std::string_view hint = value.text;
    // The first colon divides the hint: "A:#B" gives the name "A" and the space "#B". Without a
    // colon the whole text is the name and the space is empty, which matches neither form and
    // fails.
    const size_t colon = hint.find(':');
    const std::string_view name = hint.substr(0, colon);
    std::string_view space = colon == std::string_view::npos ? std::string_view() : hint.substr(colon + 1);
    bool known = false;
    if (space.starts_with('#'))
        known = space.substr(1) == ops.contractNamespace;
    else if (space.starts_with(kDataContractPrefix))
        known = space.substr(kDataContractPrefix.size()) == ops.contractNamespace;
    if (name == ops.contract && known)
        return true;
    return Fail(ReadErrorKind::WrongTypeHint, QStringLiteral("type hint %1 with namespace %2 where %3 is read")
                                                  .arg(Text(name), Text(space), Text(ops.contract)));
}

bool ReadContext::Fail(ReadErrorKind kind, QString message)
{
    // The first error wins. The return value is always false, so that callers can record an error
    // and stop in one statement.
    if (!failed) {
        failed = true;
        firstError = {kind, std::move(message)};
    }
    return false;
}

// In a record frame pending must be a valid index, so this is meant for errors that arise while
// the value of a matched member arrives.
QString ReadContext::Where() const
{
    const Frame &frame = frames[size_t(top)];
    switch (frame.kind) {
    case FrameKind::Record:
        return Text(frame.record->contract) + u'.' + Text(frame.record->members[frame.pending].name);
    case FrameKind::List:
    case FrameKind::AnyArray: return QStringLiteral("list element");
    default: return QStringLiteral("top-level value");
    }
}

} // namespace Wavoret::Contracts
