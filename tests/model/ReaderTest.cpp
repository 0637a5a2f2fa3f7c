// The reader's tolerance and its failures: member order, unknown members, type hints, nulls, missing
// members, and one case for each error it reports.

#include "model/base/BroadcastGroup.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/base/BroadcastListView.h"
#include "model/contracts/ContractTable.h"

#include <gtest/gtest.h>

using namespace Wavoret;
using namespace Wavoret::Contracts;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastListView;

namespace {

// Reads the text by the named contract and writes the record again, so two inputs can be compared
// by what was understood from them. The "failed" prefix cannot be confused with a written record
// or list, which starts with a brace or bracket.
QByteArray Reread(const char *contract, const QByteArray &text)
{
    ReadError error;
    const auto written = FindContract(contract)->reread(text, &error);
    return written ? *written : "failed: " + error.message.toUtf8();
}

TEST(Reader, ToleratedFormsGiveTheSameRecord)
{
    struct Case {
        const char *what;
        const char *contract;
        QByteArray text;
        // A plainer text for the same record. It is reread as well, so members it leaves out take
        // the same start values on both sides and need not be listed.
        QByteArray same;
    };
    // In the second case the inner "name" sits inside a skipped member and must not reach the
    // group, whose name stays "n". A type hint counts only as the first member: after itemID even
    // a hint naming a foreign type is skipped like any unknown member. Both spellings of the
    // namespace are accepted.
    const std::vector<Case> cases = {
        {"reverse order", "BroadcastBreadcrumb",
         R"({"w":3,"text":"t","navigationURL":"a\/b","logo":"l","itemID":2,"isDragSource":true,"h":1,"count":9,"TYPE":"T"})",
         R"({"TYPE":"T","count":9,"h":1,"isDragSource":true,"itemID":2,"logo":"l","navigationURL":"a/b","text":"t","w":3})"},
        {"unknown members of every kind", "BroadcastGroup",
         R"({"x":{"y":[1,{"z":null}],"name":"inner"},"name":"n","q":[[],{}],"r":"s","t":1.5,"u":false,"v":null})",
         R"({"name":"n"})"},
        {"a name that differs only in case is another member", "BroadcastGroup", R"({"itemID":1,"itemId":2})",
         R"({"itemID":1})"},
        {"whitespace between tokens", "BroadcastGroup", " {\n \"itemID\" : 1 ,\t\"name\":\"n\"\r\n} ",
         R"({"itemID":1,"name":"n"})"},
        {"type hint for the contract read", "BroadcastGroup",
         R"({"__type":"BroadcastGroup:#Wavoret.Types.Base","itemID":1})", R"({"itemID":1})"},
        {"type hint with the namespace spelled out", "BroadcastGroup",
         R"({"__type":"BroadcastGroup:http:\/\/schemas.datacontract.org\/2004\/07\/Wavoret.Types.Base","itemID":1})",
         R"({"itemID":1})"},
        {"type hint of a list element", "ArrayOfBroadcastGroup",
         R"([{"__type":"BroadcastGroup:#Wavoret.Types.Base"}])", R"([{}])"},
        {"a later __type is an unknown member", "BroadcastGroup", R"({"itemID":1,"__type":"Skin:#X"})",
         R"({"itemID":1})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Reread(c.contract, c.text), Reread(c.contract, c.same));
        // Needed besides the comparison, because two reads failing with the same message would
        // also be equal.
        EXPECT_FALSE(Reread(c.contract, c.text).startsWith("failed"));
    }
}

TEST(Reader, NullsAndMissingMembers)
{
    const auto nullText = Read<BroadcastBaseItem>(R"({"text":null,"navigationTargetArea":"a"})");
    ASSERT_TRUE(nullText);
    // isNull() is needed here, since QString treats a null and an empty text as equal when
    // compared.
    EXPECT_TRUE(nullText.value->text().isNull());
    EXPECT_EQ(nullText.value->navigationTargetArea(), QStringLiteral("a"));

    // a missing member keeps the constructor's value, which for texts is empty, not null
    const auto empty = Read<BroadcastBaseItem>("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty.value->text().isNull());
    EXPECT_TRUE(empty.value->text().isEmpty());
    EXPECT_EQ(empty.value->isFavorite(), -1);

    // An explicit null replaces the list made by the constructor, whereas a missing Data member
    // leaves that list in place, empty. Callers have to expect a null pointer only in the first
    // case.
    const auto nullData = Read<BroadcastListView>(R"({"Data":null})");
    ASSERT_TRUE(nullData);
    EXPECT_EQ(nullData.value->Data(), nullptr);
    const auto noData = Read<BroadcastListView>(R"({"title":"t"})");
    ASSERT_TRUE(noData && noData.value->Data());
    EXPECT_TRUE(noData.value->Data()->isEmpty());

    // A null at the top level is a successful read without a record. The result being true means
    // that no error occurred, so value still has to be checked before use.
    const auto top = Read<BroadcastListView>("null");
    ASSERT_TRUE(top);
    EXPECT_EQ(top.value, nullptr);
}

// Directory answers tag their records with numbers although "TYPE" is a text member.
TEST(Reader, NumbersForTextMembersKeepTheirWrittenForm)
{
    // The digits are taken over as written, not converted to a number and back. Through a double,
    // 2.50 would lose its last zero, 1e3 would become 1000 and 18446744073709551615, the largest
    // unsigned 64-bit value, would lose precision.
    const struct {
        const char *json;
        const char *text;
    } cases[] = {
        {R"({"TYPE":5})", "5"},
        {R"({"TYPE":-12})", "-12"},
        {R"({"TYPE":18446744073709551615})", "18446744073709551615"},
        {R"({"TYPE":2.50})", "2.50"},
        {R"({"TYPE":1e3})", "1e3"},
    };
    for (const auto &c : cases) {
        const auto item = Read<BroadcastBaseItem>(c.json);
        ASSERT_TRUE(item) << c.json;
        EXPECT_EQ(item.value->TYPE(), QString::fromLatin1(c.text)) << c.json;
    }
    // and a written record still carries texts
    const auto item = Read<BroadcastBaseItem>(R"({"TYPE":5})");
    // The number form is not remembered: what came in as 5 goes out in quotes.
    EXPECT_TRUE(Write(*item.value)->contains(R"("TYPE":"5")"));
}

TEST(Reader, EachFailure)
{
    struct Case {
        const char *what;
        const char *contract;
        QByteArray text;
        ReadErrorKind kind;
    };
    // The surrounding object counts as a level, so kMaxDepth arrays inside it reach kMaxDepth + 1,
    // one too many. The limit applies although the member is unknown and its content is discarded.
    QByteArray deep = R"({"unknown":)" + QByteArray(kMaxDepth, '[') + QByteArray(kMaxDepth, ']') + "}";
    // Some cases are stricter than they look. A repeated member fails even when both values are
    // equal, as with itemID 1 twice. 1.0 is refused for an int32 although it is whole, and
    // 2147483648 is one above the largest int32. A hint may not name a derived class, even for a
    // list element. The zero byte case passes its length of 4 explicitly, because a QByteArray
    // built from the bare literal would end at the zero.
    const std::vector<Case> cases = {
        {"malformed", "BroadcastGroup", R"({"name":)", ReadErrorKind::MalformedText},
        {"empty text", "BroadcastGroup", "", ReadErrorKind::MalformedText},
        {"text after the value", "BroadcastGroup", "{} {}", ReadErrorKind::MalformedText},
        {"text after a zero byte", "BroadcastGroup", QByteArray("{}\0{", 4), ReadErrorKind::MalformedText},
        {"null for an int32", "BroadcastBaseItem", R"({"groupID":null})", ReadErrorKind::NullValue},
        {"null for a bool", "BroadcastLabelItem", R"({"isDragSource":null})", ReadErrorKind::NullValue},
        {"null for an enumeration", "BroadcastBaseItem", R"({"ItemType":null})", ReadErrorKind::NullValue},
        {"null in a list of int32", "ArrayOfint", "[1,null]", ReadErrorKind::NullValue},
        {"member twice", "BroadcastBaseItem", R"({"itemID":1,"text":"a","itemID":1})", ReadErrorKind::DuplicateMember},
        {"twice in a nested record", "BroadcastListView", R"({"breadcrumbs":[{"w":1,"w":2}]})",
         ReadErrorKind::DuplicateMember},
        {"hint naming another contract", "BroadcastBaseItem",
         R"({"__type":"BroadcastLabelItem:#Wavoret.Types.Base"})", ReadErrorKind::WrongTypeHint},
        {"hint naming another namespace", "BroadcastBaseItem",
         R"({"__type":"BroadcastBaseItem:#Wavoret.Types.Radio"})", ReadErrorKind::WrongTypeHint},
        {"hint naming a derived class in a list", "BroadcastListView",
         R"({"Data":[{"__type":"BroadcastLabelItem:#Wavoret.Types.Base"}]})", ReadErrorKind::WrongTypeHint},
        {"hint that is no text", "BroadcastGroup", R"({"__type":{}})", ReadErrorKind::WrongTypeHint},
        {"text for an int32", "BroadcastGroup", R"({"itemID":"1"})", ReadErrorKind::WrongJsonType},
        {"int32 out of range", "BroadcastGroup", R"({"itemID":2147483648})", ReadErrorKind::WrongJsonType},
        {"fraction for an int32", "BroadcastGroup", R"({"itemID":1.0})", ReadErrorKind::WrongJsonType},
        {"text for a bool", "BroadcastBreadcrumb", R"({"isDragSource":"true"})", ReadErrorKind::WrongJsonType},
        {"object for a list", "BroadcastListView", R"({"Data":{}})", ReadErrorKind::WrongJsonType},
        {"array for a record", "BroadcastListView", R"({"Data":[[]]})", ReadErrorKind::WrongJsonType},
        {"scalar for a record", "BroadcastGroup", "3", ReadErrorKind::WrongJsonType},
        {"object for an untyped list", "ArrayOfanyType", "[{}]", ReadErrorKind::WrongJsonType},
        {"nested too deep in a skipped member", "BroadcastGroup", deep, ReadErrorKind::TooDeep},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new error for each case, so a kind left by the previous one cannot satisfy the check.
        ReadError error;
        EXPECT_FALSE(FindContract(c.contract)->reread(c.text, &error).has_value());
        EXPECT_EQ(error.kind, c.kind) << error.message.toStdString();
        EXPECT_FALSE(error.message.isEmpty());
    }
}

TEST(Reader, NestingUpToTheLimitIsRead)
{
    // The object plus kMaxDepth - 1 arrays makes exactly kMaxDepth levels, the deepest text still
    // accepted.
    const QByteArray deepest = R"({"unknown":)" + QByteArray(kMaxDepth - 1, '[') + QByteArray(kMaxDepth - 1, ']') + "}";
    EXPECT_TRUE(Read<Types::Base::BroadcastGroup>(deepest));
}

TEST(Reader, ItemCountIsBounded)
{
    // a record counts all its contract's members, read or not; a list each element
    EXPECT_TRUE(Read<BroadcastBaseItem>("{}", {16}));
    // The limit itself is still allowed: a base item has sixteen members, so 16 passes and 15
    // fails even for an empty object.
    EXPECT_EQ(Read<BroadcastBaseItem>("{}", {15}).error->kind, ReadErrorKind::TooManyItems);
    // Three elements fit a limit of 3, so the list itself costs nothing.
    EXPECT_TRUE(ReadValue<Model::ListOf<qint32>>("[1,2,3]", {3}));
    EXPECT_EQ(ReadValue<Model::ListOf<qint32>>("[1,2,3]", {2}).error->kind, ReadErrorKind::TooManyItems);
    // Nested records draw on the same count as the outer one: 15 members of the view, 1 element
    // and 16 members of the base item make 32, above 30. Counted separately, each part would fit.
    EXPECT_EQ(Read<BroadcastListView>(R"({"Data":[{}]})", {30}).error->kind, ReadErrorKind::TooManyItems);
}

// Neighbouring records are chosen so that a text carried over from the one before would show. The
// number 5 is followed by the text "5", an escaped slash by a plain one, a null text by an empty
// one and "a/b" by null.
TEST(Reader, EachRecordGetsItsOwnTexts)
{
    // texts that repeat, alternate, come as numbers, empty or null, escaped or not, from record to record
    const auto list = ReadElements<Types::Base::BroadcastLabelItem>(
        R"([{"TYPE":"a","text":"a","logo":"x"},{"TYPE":"a","text":"b","logo":"x"},)"
        R"({"TYPE":5,"text":"a","logo":""},{"TYPE":"5","text":null,"logo":"a\/b"},)"
        R"({"TYPE":"6","text":"","logo":"a/b"},{"TYPE":"6","text":"","logo":null}])");
    ASSERT_FALSE(list.error);
    ASSERT_EQ(list.elements.size(), 6);
    const struct {
        const char *type;
        const char *text; // nullptr: a null text
        const char *logo;
    } expected[] = {{"a", "a", "x"},      {"a", "b", "x"},  {"5", "a", ""},
                    {"5", nullptr, "a/b"}, {"6", "", "a/b"}, {"6", "", nullptr}};
    for (int i = 0; i < 6; ++i) {
        const auto &item = *list.elements[i];
        EXPECT_EQ(item.TYPE(), QString::fromLatin1(expected[i].type)) << i;
        // Nullness is checked apart from the content, because the comparison below also holds
        // between a null and an empty text.
        EXPECT_EQ(item.text().isNull(), expected[i].text == nullptr) << i;
        EXPECT_EQ(item.text(), QString::fromLatin1(expected[i].text)) << i;
        EXPECT_EQ(item.logo().isNull(), expected[i].logo == nullptr) << i;
        EXPECT_EQ(item.logo(), QString::fromLatin1(expected[i].logo)) << i;
    }
}

TEST(Reader, ElementByElement)
{
    const auto list = ReadElements<Types::Base::BroadcastGroup>(R"([{"name":"a"},null,{"name":"b"}])");
    ASSERT_TRUE(list.isArray);
    ASSERT_FALSE(list.error);
    ASSERT_EQ(list.elements.size(), 3);
    EXPECT_EQ(list.elements[0]->name(), QStringLiteral("a"));
    // A null element keeps its place as a null pointer, so positions in elements match those in
    // the array.
    EXPECT_EQ(list.elements[1], nullptr);
    EXPECT_EQ(list.elements[2]->name(), QStringLiteral("b"));

    // Text that is not an array is reported through isArray alone, without an error. The object's
    // members are not judged either: an array for name would be the wrong type if this were read
    // as a group.
    const auto object = ReadElements<Types::Base::BroadcastGroup>(R"({"name":[1]})");
    EXPECT_FALSE(object.isArray);
    EXPECT_FALSE(object.error);

    const auto failing = ReadElements<Types::Base::BroadcastGroup>(R"([{"name":"a"},{"itemID":null}])");
    ASSERT_TRUE(failing.error);
    EXPECT_EQ(failing.error->kind, ReadErrorKind::NullValue);
    // One bad element discards the whole result, including the first group, which was fine by
    // itself.
    EXPECT_TRUE(failing.elements.isEmpty());

    // Broken text is an error here, unlike a well-formed value that merely is no array.
    EXPECT_EQ(ReadElements<Types::Base::BroadcastGroup>("[").error->kind, ReadErrorKind::MalformedText);
}

} // namespace
