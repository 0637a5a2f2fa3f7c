// Keyed hashes against values computed independently with openssl.

#include "common/CryptografyWorker.h"

#include <gtest/gtest.h>

using Wavoret::Common::CryptografyWorker;

namespace {

// The key is decoded from base64 to its 16 bytes before use, and the text is hashed as UTF-8, so
// "Grüße" counts as 7 bytes. An empty text is valid input and has a signature of its own.
TEST(CryptografyWorkerTest, TextFormSignsUtf8UnderTheBase64Key)
{
    const QString key = QStringLiteral("MDEyMzQ1Njc4OWFiY2RlZg==");  // "0123456789abcdef"
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("Grüße"), QStringLiteral("ND8S/qLK/lv0wTWVBG0NZwH4qiY=")},
        {QStringLiteral(""), QStringLiteral("gE34aJSMFDruCUbHLScupVfqr8w=")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CryptografyWorker::CryptToHmacSHA1(c.text, key), c.expected) << c.text.toStdString();
    }
}

TEST(CryptografyWorkerTest, TextFormRefusesAKeyThatIsNotBase64)
{
    // The last key is plausible base64 apart from one character. A decoder that skips characters
    // it does not know would accept it and sign under a different key, so the decoding has to be
    // strict.
    for (const QString &key : {QStringLiteral(""), QStringLiteral("not base64!"), QStringLiteral("MDEy*zQ1")}) {
        EXPECT_FALSE(CryptografyWorker::CryptToHmacSHA1(QStringLiteral("text"), key)) << key.toStdString();
    }
}

TEST(CryptografyWorkerTest, ByteFormsGiveLowerCaseHex)
{
    // The key is raw bytes here, not base64. The results are hex, with 40 digits for SHA-1 and 64
    // for SHA-256.
    const QByteArray key("\x0a\xff", 2);
    EXPECT_EQ(CryptografyWorker::CryptToHmacSHA1(QByteArray("abc"), key),
              QStringLiteral("9f16eee669199ac51de3c743b5c4f2a2bcfcb957"));
    EXPECT_EQ(CryptografyWorker::CryptToHmacSHA256(QByteArray("abc"), key),
              QStringLiteral("da120ef2890a02d2e94857f59376676b003798b9f586a9ffda3bca22dbe2a6de"));
}

// An empty text decodes to an empty array, which is a result, while bad input gives no value.
// "0aF" has an odd digit left over, and "+1" would get through a number parser that allows a sign.
TEST(CryptografyWorkerTest, UnhexLifyDecodesDigitPairsOrNothing)
{
    const struct {
        QString text;
        std::optional<QByteArray> expected;
    } cases[] = {
        {QStringLiteral("0aFF"), QByteArray("\x0a\xff", 2)},
        {QStringLiteral(""), QByteArray()},
        {QStringLiteral("0aF"), std::nullopt},
        {QStringLiteral("0g"), std::nullopt},
        {QStringLiteral("+1"), std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CryptografyWorker::UnhexLify(c.text), c.expected) << c.text.toStdString();
    }
}

TEST(CryptografyWorkerTest, PasswordAlgorithmIsChosenByItsExactName)
{
    // The secret is hex text for the bytes 0a ff, the same key as in the byte-form test, so the
    // same two digests are expected.
    const QString secret = QStringLiteral("0aff");
    const struct {
        QString algorithm;
        QString expected;
    } cases[] = {
        {QStringLiteral("SHA1"), QStringLiteral("9f16eee669199ac51de3c743b5c4f2a2bcfcb957")},
        {QStringLiteral("SHA256"), QStringLiteral("da120ef2890a02d2e94857f59376676b003798b9f586a9ffda3bca22dbe2a6de")},
        {QStringLiteral("sha1"), QStringLiteral("")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CryptografyWorker::GeneratePasswordFromUsername("abc", c.algorithm, secret), c.expected)
            << c.algorithm.toStdString();
    }
    // A secret that is not hex gives no value, whereas an unknown algorithm name such as "sha1"
    // gives an empty string. Callers have to tell the two apart.
    EXPECT_FALSE(CryptografyWorker::GeneratePasswordFromUsername("abc", QStringLiteral("SHA1"), QStringLiteral("xyz")));
}

} // namespace
