// The text form of values: string escapes, characters beyond the BMP, date-times and numbers.

#include "model/contracts/Codec.h"

#include <gtest/gtest.h>

using namespace Wavoret::Contracts;

namespace {

// Each row is written, compared byte for byte, then read back from the expected text rather than
// from the writer's output, so a mistake shared by writer and reader cannot hide.
TEST(TextForm, StringEscapes)
{
    struct Case {
        const char *what;
        QString value;
        // The value and text are full documents: the text includes its own quotation marks, except
        // for the null string, whose text is the bare word null.
        QByteArray written;
        bool readsBack = true;
    };
    // Raw literals hold the backslashes exactly as they stand in JSON. The rows with \x escapes
    // are ordinary literals because there the real bytes are expected. For the surrogate row,
    // 0x1F3B5 - 0x10000 = 0xF3B5; its upper ten bits 0x3C give d83c and its lower ten bits 0x3B5
    // give dfb5.
    const std::vector<Case> cases = {
        {"quotation mark and backslash", QStringLiteral("a\"b\\c"), R"("a\"b\\c")"},
        {"every slash", QStringLiteral("broadcast/radio//x"), R"("broadcast\/radio\/\/x")"},
        {"named controls", QStringLiteral("\b\t\n\f\r"), R"("\b\t\n\f\r")"},
        {"other controls", QString(QChar(0x01)) + QChar(0x1F) + QChar(0x0B), R"("\u0001\u001f\u000b")"},
        {"delete stays", QString(QChar(0x7F)), "\"\x7F\""},
        {"next line", QString(QChar(0x85)), R"("\u0085")"},
        {"other non-ASCII stays UTF-8", QStringLiteral("é€"), "\"\xC3\xA9\xE2\x82\xAC\""},
        {"line and paragraph separators", QString(QChar(0x2028)) + QChar(0x2029), R"("\u2028\u2029")"},
        {"non-characters", QString(QChar(0xFFFE)) + QChar(0xFFFF), R"("\ufffe\uffff")"},
        {"beyond the BMP, one escape per surrogate", QString::fromUcs4(U"\U0001F3B5"), R"("\ud83c\udfb5")"},
        // a lone surrogate cannot come back as UTF-16 text
        {"lone surrogate", QString(QChar(0xDC00)), R"("\udc00")", false},
        {"empty", QStringLiteral(""), R"("")"},
        {"null", QString(), "null"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A failed write turns into a text that no row expects, so it shows up as an ordinary
        // mismatch under the row's name.
        EXPECT_EQ(WriteValue(c.value).value_or("(failed)"), c.written);
        if (c.readsBack) {
            const auto read = ReadValue<QString>(c.written);
            ASSERT_TRUE(read);
            EXPECT_EQ(read.value, c.value);
            // QString's == treats null and empty as equal, so only this check keeps null and ""
            // apart after a round trip.
            EXPECT_EQ(read.value.isNull(), c.value.isNull());
        }
    }
}

TEST(TextForm, InvalidUtf8IsReplaced)
{
    // The literal is split after \xFF because a hex escape takes every hex digit that follows and
    // would swallow the b. The byte 0xFF cannot occur in UTF-8, and it alone is replaced: the read
    // succeeds and both neighbours survive.
    const auto read = ReadValue<QString>("\"a\xFF" "b\"");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value, QStringLiteral("a\uFFFDb"));
}

TEST(TextForm, DateTimes)
{
    struct Case {
        const char *what;
        QByteArray text;
        qint64 ms;
        // In seconds, while the text has hours and minutes: +0130 is 1 * 3600 + 30 * 60 = 5400,
        // and -0800 is -28800.
        std::optional<int> offset; // none for UTC
        QByteArray written;
    };
    const std::vector<Case> cases = {
        {"UTC", R"x("\/Date(1700000000123)\/")x", 1700000000123, std::nullopt, R"x("\/Date(1700000000123)\/")x"},
        {"unescaped slashes", R"x("/Date(0)/")x", 0, std::nullopt, R"x("\/Date(0)\/")x"},
        {"with offset", R"x("\/Date(-86400000+0130)\/")x", -86400000, 5400, R"x("\/Date(-86400000+0130)\/")x"},
        {"negative offset", R"x("\/Date(5-0800)\/")x", 5, -28800, R"x("\/Date(5-0800)\/")x"},
        {"zero offset is not UTC", R"x("\/Date(5+0000)\/")x", 5, 0, R"x("\/Date(5+0000)\/")x"},
        {"a backslash left before each slash", R"x("\\/Date(42)\\/")x", 42, std::nullopt, R"x("\/Date(42)\/")x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ReadValue<QDateTime>(c.text);
        ASSERT_TRUE(read) << read.error->message.toStdString();
        // The offset does not shift the instant: 5-0800 is still 5 ms after the epoch.
        EXPECT_EQ(read.value.toMSecsSinceEpoch(), c.ms);
        // An explicit +0000 must stay distinguishable from UTC, or the text written below would
        // lose its offset.
        EXPECT_EQ(read.value.timeSpec() == Qt::UTC, !c.offset.has_value());
        if (c.offset) {
            EXPECT_EQ(read.value.offsetFromUtc(), *c.offset);
        }
        EXPECT_EQ(WriteValue(read.value).value_or("(failed)"), c.written);
    }

    // In turn: no slashes, a backslash before the closing slash only, no digits, an offset of two
    // digits, 60 minutes, a letter, an exponent, a count beyond 64 bits, and a bare number. The x
    // delimiter matters for the first, whose )" would end a plain raw literal.
    for (const char *bad : {R"x("Date(1)")x", R"x("/Date(1)\\/")x", R"x("/Date()/")x", R"x("/Date(1+01)/")x",
                                  R"x("/Date(1+0160)/")x", R"x("/Date(x)/")x", R"x("/Date(1e3)/")x",
                                  R"x("/Date(99999999999999999999)/")x", "1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ReadValue<QDateTime>(bad).error->kind, ReadErrorKind::WrongJsonType);
    }
    EXPECT_EQ(ReadValue<QDateTime>("null").error->kind, ReadErrorKind::NullValue);

    // Noon at one hour behind UTC is 13:00 UTC, which is the count written; the suffix keeps the
    // local offset.
    const QDateTime local(QDate(2024, 5, 1), QTime(12, 0), Qt::OffsetFromUTC, -3600);
    EXPECT_EQ(WriteValue(local).value_or(""), R"x("\/Date(1714568400000-0100)\/")x");
    // Unlike a null string, a null date-time is not written as null but as a fixed count far
    // before the epoch.
    EXPECT_EQ(WriteValue(QDateTime()).value_or(""), R"x("\/Date(-62135596800000)\/")x");
}

TEST(TextForm, Numbers)
{
    // The cast comes before the shift because 1 << 40 does not fit a 32-bit int.
    EXPECT_EQ(WriteValue(qint64(1) << 40).value_or(""), "1099511627776");
    EXPECT_EQ(ReadValue<qint64>("-1099511627776").value, -(qint64(1) << 40));
    // This is 2^63, one more than qint64 can hold; it is refused, not wrapped or rounded.
    EXPECT_EQ(ReadValue<qint64>("9223372036854775808").error->kind, ReadErrorKind::WrongJsonType);
    EXPECT_EQ(WriteValue(0.1).value_or(""), "0.1");
    // A whole double is written without a fraction, so reading one must accept integer text, as
    // the next check does.
    EXPECT_EQ(WriteValue(2.0).value_or(""), "2");
    EXPECT_EQ(ReadValue<double>("3").value, 3.0);
    EXPECT_EQ(ReadValue<double>("null").error->kind, ReadErrorKind::NullValue);
    // beyond double's range the tokenizer gives infinity, which no JSON text could carry back
    EXPECT_EQ(ReadValue<double>("2.5e308").error->kind, ReadErrorKind::WrongJsonType);
    // The untyped read must refuse an infinite result too, here with the negative sign.
    EXPECT_EQ(ReadValue<QVariant>("-2.5e308").error->kind, ReadErrorKind::WrongJsonType);
    EXPECT_EQ(ReadValue<double>("0.30000000000000004").value, 0.30000000000000004);
    // Too small is treated differently from too large: the value underflows to zero and the read
    // succeeds.
    EXPECT_EQ(ReadValue<double>("3.0433337554166470e-6060333333").value, 0.0);
    EXPECT_FALSE(WriteValue(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(WriteValue(std::numeric_limits<double>::infinity()).has_value());
}

} // namespace
