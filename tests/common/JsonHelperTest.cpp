/*
 * Checks the helpers that cut JSON text apart, look things up in it and escape text for it, mostly
 * through tables of input and expected output. Some helpers parse strictly and write what they
 * keep back in compact form, so malformed input gives an empty result. Others only look at the
 * text, such as the bracket check and the scan of the type table, and accept things a parser would
 * refuse. The number lookup works on an object that was parsed beforehand. The tables therefore
 * also fix how each helper tells a missing member from a bad one.
 */
#include "common/JsonHelper.h"
#include "common/JsonParts.h"

#include "model/contracts/Codec.h"

#include "TempHome.h"

#include <vector>

using namespace Wavoret::Common;

namespace {

// The object counts as one level, so a depth of 3 gives {"a":[[]]}. The depth must be at least 2:
// with 1 there would be no value after the colon.
QString Nested(int depth)
{
    return QStringLiteral(R"({"a":)") + QString(depth - 1, QLatin1Char('[')) + QString(depth - 1, QLatin1Char(']')) +
           QStringLiteral("}");
}

TEST(JsonHelperTest, IsValidJsonOnlyLooksAtTheBrackets)
{
    // Blanks around the text are skipped, then the first and last characters must be a matching
    // pair. That is why {x} passes although it is no JSON, while a lone { and an object inside
    // quotes fail.
    const std::vector<std::pair<QString, bool>> cases = {
        {QString(), false},
        {QStringLiteral(""), false},
        {QStringLiteral(" \t[]\n "), true},
        {QStringLiteral("{"), false},
        {QStringLiteral("{x}"), true},
        {QStringLiteral("[}"), false},
        {QStringLiteral("\"{}\""), false},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(JsonHelper::IsValidJson(text), valid) << text.toStdString();
}

// A member comes back in the codec's own text form, so that it reads as it was sent.
TEST(JsonHelperTest, GetPartFromJsonGivesTheMemberAsCompactText)
{
    struct Case {
        QString json;
        QString part;
        QString expected;
    };
    // Numbers keep their spelling: 2.50 is not shortened, and the 23-digit number would lose
    // digits if it went through a double. Of two members with the same name the last wins, and a
    // name is looked up at the top level only, so the inner b is not found. Text after the closing
    // bracket spoils the whole input, even behind a NUL character, which is why that case passes
    // its length of 9. Nesting is accepted up to kMaxDepth and refused one level deeper.
    const std::vector<Case> cases = {
        {QStringLiteral(R"( { "data" : [ 1 , 2.50 , -3e2 , "x/y" , null , true ] , "b" : 1 } )"), QStringLiteral("data"),
         QStringLiteral(R"([1,2.50,-3e2,"x\/y",null,true])")},
        {QStringLiteral(R"({"a":{"b":{},"c":[[],{"d":"e"}]}})"), QStringLiteral("a"),
         QStringLiteral(R"({"b":{},"c":[[],{"d":"e"}]})")},
        {QStringLiteral(R"({"a":"\u00e9\t\u2028\"\\"})"), QStringLiteral("a"), QStringLiteral(R"("é\t\u2028\"\\")")},
        {QStringLiteral(R"({"a":12345678901234567890123})"), QStringLiteral("a"), QStringLiteral("12345678901234567890123")},
        {QStringLiteral(R"({"a":1,"a":2})"), QStringLiteral("a"), QStringLiteral("2")},
        {QStringLiteral(R"({"a":{"b":1}})"), QStringLiteral("b"), QString()},
        {QStringLiteral(R"([{"a":1}])"), QStringLiteral("a"), QString()},
        {QStringLiteral(R"({"a":1)"), QStringLiteral("a"), QString()},
        {QStringLiteral(R"({"a":1}{"a":2})"), QStringLiteral("a"), QString()},
        {QString::fromUtf8("{\"a\":1}\0}", 9), QStringLiteral("a"), QString()},
        {QStringLiteral(R"({"a":01})"), QStringLiteral("a"), QString()},
        {QString(), QStringLiteral("a"), QString()},
        {Nested(Wavoret::Contracts::kMaxDepth), QStringLiteral("a"),
         QString(Wavoret::Contracts::kMaxDepth - 1, QLatin1Char('[')) +
             QString(Wavoret::Contracts::kMaxDepth - 1, QLatin1Char(']'))},
        {Nested(Wavoret::Contracts::kMaxDepth + 1), QStringLiteral("a"), QString()},
    };
    // The message shows the first 80 characters only, because the nested cases can be long.
    for (const Case &c : cases)
        EXPECT_EQ(JsonHelper::GetPartFromJson(c.json, c.part), c.expected) << c.json.left(80).toStdString();
}

TEST(JsonHelperTest, ArrayElementsKeepTheirOrderAndForm)
{
    const auto elements = JsonParts::ParseArray(QStringLiteral(R"([ {"TYPE" : 3}, "a/b", 7 ])"));
    // The elements are dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(elements);
    QStringList texts;
    for (const auto &element : elements->Parts())
        texts << element.text;
    EXPECT_EQ(texts, QStringList({R"({"TYPE":3})", R"("a\/b")", "7"}));
    // Each parser takes its own kind of top-level value only: an object is no array, even when it
    // holds one, and an array is no object.
    EXPECT_FALSE(JsonParts::ParseArray(QStringLiteral(R"({"a":[]})")));
    EXPECT_FALSE(JsonParts::ParseObject(QStringLiteral("[]")));
}

TEST(JsonHelperTest, GetDictionaryFromJsonScansTheTypeTable)
{
    // There are three outcomes: a dictionary, no dictionary without an error, and an error. Text
    // with no table in it is the second, not a failure.
    struct Case {
        QString json;
        std::optional<FlatDictionary> expected;
        bool fails;
    };
    const QString answer = QStringLiteral(
        R"({"TYPE":2,"TYPES":{"2":"jData.dashboard.StartView","1":"jData.broadcast.radio.HomeListView"},"data":[]})");
    // The value a:b:c comes back as a, cut at its first colon. A repeated key, an array in place
    // of the table and an empty table are errors.
    const std::vector<Case> cases = {
        {answer,
         FlatDictionary{{"2", "jData.dashboard.StartView"}, {"1", "jData.broadcast.radio.HomeListView"}},
         false},
        {QStringLiteral(R"({"TYPES":{"1":"a:b:c"}})"), FlatDictionary{{"1", "a"}}, false},
        {QStringLiteral(R"({"data":[]})"), std::nullopt, false},
        {QStringLiteral("TYPES"), std::nullopt, false},
        {QStringLiteral(R"({"TYPES":{"1":"a","1":"b"}})"), std::nullopt, true},
        {QStringLiteral(R"({"TYPES":["a"]})"), std::nullopt, true},
        {QStringLiteral(R"({"TYPES":{}})"), std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        const DictionaryResult result = JsonHelper::GetDictionaryFromJson(c.json, QStringLiteral("TYPES"));
        EXPECT_EQ(result.value, c.expected);
        // The result converts to false on an error only; a missing table still converts to true,
        // with no value in it.
        EXPECT_EQ(!result, c.fails) << result.error.toStdString();
    }
}

TEST(JsonHelperTest, GetNamedNumberValueFromJsonGivesDecimalText)
{
    const auto object = JsonParts::ParseObject(QStringLiteral(
        R"({"TYPE":7,"whole":3.0,"half":-1.5,"zero":-0,"huge":2e308,"tiny":1e-400,"big":12345678901,"text":"7","null":null,"list":[1]})"));
    ASSERT_TRUE(object);
    // A missing member gives the fallback as text, here -1, whereas a member that is there but is
    // no number gives empty text. Whole values lose their fraction, 3.0 becoming 3, and minus zero
    // loses its sign. 1e-400 is too small for a double and becomes 0; 2e308 is too large and gives
    // empty text.
    const std::vector<std::pair<QString, QString>> cases = {
        {"TYPE", "7"}, {"missing", "-1"}, {"whole", "3"}, {"half", "-1.5"}, {"zero", "0"},
        {"huge", ""}, {"tiny", "0"}, {"big", "12345678901"}, {"text", ""}, {"null", ""}, {"list", ""},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(JsonHelper::GetNamedNumberValueFromJson(*object, name, -1), expected) << name.toStdString();
}

TEST(JsonHelperTest, DeletePartFromJsonRewritesTheRestCompactly)
{
    struct Case {
        QString json;
        QString expected;
    };
    // Both members named TYPES go in the first case, not just one, while the same word inside a
    // value stays. When there is nothing to delete the result is empty rather than the unchanged
    // text, so a caller cannot tell that from input that failed to parse.
    const std::vector<Case> cases = {
        {QStringLiteral(R"({"TYPES":{"1":"x"}, "data":[1], "TYPES":2})"), QStringLiteral(R"({"data":[1]})")},
        {QStringLiteral(R"({ "title" : "TYPES of/music" })"), QStringLiteral(R"({"title":"TYPES of\/music"})")},
        {QStringLiteral(R"({"TYPES":1})"), QStringLiteral("{}")},
        {QStringLiteral(R"({"data":[1]})"), QString()},
        {QStringLiteral(R"(["TYPES"])"), QString()},
        {QStringLiteral(R"({"TYPES":)"), QString()},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JsonHelper::DeletePartFromJson(c.json, QStringLiteral("TYPES")), c.expected) << c.json.toStdString();
}

TEST(JsonHelperTest, EscapeSpecialSymbolsMakesTextSafeInsideAJsonString)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), QString()},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral(R"(\")"), QStringLiteral(R"(\u005c\u0022)")},
        {QStringLiteral("it's"), QStringLiteral(R"(it\u0027s)")},
        {QStringLiteral(R"(\u0022)"), QStringLiteral(R"(\u005cu0022)")},
        {QStringLiteral("a/b é"), QStringLiteral("a/b é")},
        {QStringLiteral("tab\tend\x01"), QStringLiteral(R"(tab\tend\u0001)")},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        const QString escaped = JsonHelper::EscapeSpecialSymbols(text);
        EXPECT_EQ(escaped, expected);
        // Comparing two QStrings treats null and empty as equal, so whether null stays null needs
        // a check of its own.
        EXPECT_EQ(escaped.isNull(), text.isNull());
        if (text.isEmpty())
            continue;
        // placed between quotes by concatenation, it reads back as the original text
        const auto read = Wavoret::Contracts::ReadValue<QString>(("\"" + escaped + "\"").toUtf8());
        EXPECT_FALSE(read.error);
        EXPECT_EQ(read.value, text);
    }
}

} // namespace
