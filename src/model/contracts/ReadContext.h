#pragma once
// The state of one contract read: the stack of objects and arrays being filled, the members already
// read, the item count and the first error. The SAX reader feeds it events; the generated slot
// functions of each value type store what it hands them.

#include "model/contracts/ReadError.h"

#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Wavoret::Contracts {

class ReadContext;

// One JSON scalar as the tokenizer delivers it; a text points into the tokenizer's buffer.
struct Scalar {
    // Integer holds every integral number that fits a qint64, BigUnsigned the larger unsigned ones.
    enum class Kind : std::uint8_t { Null, Bool, Integer, BigUnsigned, Double, String };

    Scalar() = default;
    explicit Scalar(Kind kind) : kind(kind) {}

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t bigUnsigned = 0;
    double number = 0;
    // a string's decoded text, or a number as it was written
    std::string_view text;
};

// How one place (a record member, a list element, the top-level value) takes a value.
struct SlotOps {
    bool (*scalar)(void *owner, const Scalar &value, ReadContext &context);
    bool (*object)(void *owner, ReadContext &context);
    bool (*array)(void *owner, ReadContext &context);
};

struct MemberOps {
    std::string_view name;
    SlotOps slot;
};

struct RecordOps {
    std::string_view contract;
    std::string_view contractNamespace;
    const MemberOps *members;
    int count;
};

class ReadContext {
public:
    explicit ReadContext(const ReadLimits &limits) : limits(limits) {}
    ReadContext(const ReadContext &) = delete;
    ReadContext &operator=(const ReadContext &) = delete;

    // Reads json into the top-level slot; false when the read failed (see error()).
    bool Run(QByteArrayView json, const SlotOps &root, void *rootOwner);
    const ReadError &error() const { return firstError; }

    // for the slot functions
    bool CountItems(qint64 count);
    void BeginRecord(const RecordOps &ops, void *record);
    void BeginList(const SlotOps &element, void *list);
    void BeginAnyArray(const SlotOps &element, void (*deliver)(void *owner, QVariantList &&values), void *owner);
    void BeginSkip();
    bool NullFor(std::string_view valueType);
    bool WrongJsonType(std::string_view expected, std::string_view found);
    static std::string_view KindName(const Scalar &value);
    // The text for the place being filled; a place that repeats its last text (a type tag, a colour)
    // shares that string instead of converting and allocating it again.
    QString SharedText(std::string_view text);

    // for the tokenizer
    bool OnScalar(const Scalar &value);
    bool OnKey(std::string_view name);
    bool OnStartObject();
    bool OnStartArray();
    bool OnEnd();

private:
    enum class FrameKind : std::uint8_t { Root, Record, List, AnyArray, Skip };

    struct Frame {
        FrameKind kind = FrameKind::Root;
        bool keyed = false;      // a member name came, so no type hint can follow
        bool hintPending = false;
        bool skipPending = false; // the next value belongs to an unknown member
        int pending = -1;
        int last = -1;
        std::uint32_t skipDepth = 0;
        std::uint64_t seen[2] = {0, 0};
        void *target = nullptr;
        const RecordOps *record = nullptr;
        const SlotOps *element = nullptr;
        QVariantList values;
        void (*deliver)(void *owner, QVariantList &&values) = nullptr;
    };

    struct RecentText {
        const void *place = nullptr;
        std::string_view text; // in the buffer being parsed: compared only while it is
        std::optional<QString> value;
    };

    Frame &Push(FrameKind kind, void *target);
    bool BeginValue(bool object);
    bool CheckTypeHint(const Scalar &value);
    bool Fail(ReadErrorKind kind, QString message);
    QString Where() const;

    ReadLimits limits;
    ReadError firstError;
    bool failed = false;
    qint64 items = 0;
    int open = 0;
    int top = -1;
    std::array<Frame, kMaxDepth + 1> frames;
    std::array<RecentText, 64> recentTexts;
};

} // namespace Wavoret::Contracts
