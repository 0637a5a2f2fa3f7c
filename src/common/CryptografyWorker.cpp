/*
 * Computes HMACs with Qt and encodes them as text, after turning base64 or hex keys into bytes.
 * GeneratePasswordFromUsername chains the parts: UnhexLify decodes the secret, then the
 * algorithm's name picks one of the byte-level hashes.
 */
#include "CryptografyWorker.h"

#include <QMessageAuthenticationCode>

namespace Wavoret::Common {

namespace {

// The value 0 to 15 of one hex digit, or -1 for any other character, which UnhexLify takes as the
// sign to give up.
int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<QString> CryptografyWorker::CryptToHmacSHA1(const QString &inputText, const QString &inputKey)
{
    // Without the abort option Qt skips invalid characters and would return a different key
    // instead of an error.
    const auto key = QByteArray::fromBase64Encoding(inputKey.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray mac = QMessageAuthenticationCode::hash(inputText.toUtf8(), key.decoded, QCryptographicHash::Sha1);
    return QString::fromLatin1(mac.toBase64());
}

QString CryptografyWorker::CryptToHmacSHA1(const QByteArray &inputText, const QByteArray &inputKey)
{
    return QString::fromLatin1(QMessageAuthenticationCode::hash(inputText, inputKey, QCryptographicHash::Sha1).toHex());
}

QString CryptografyWorker::CryptToHmacSHA256(const QByteArray &inputText, const QByteArray &inputKey)
{
    return QString::fromLatin1(QMessageAuthenticationCode::hash(inputText, inputKey, QCryptographicHash::Sha256).toHex());
}

std::optional<QByteArray> CryptografyWorker::UnhexLify(const QString &str)
{
    if (str.size() % 2 != 0) {
        return std::nullopt;
    }
    QByteArray bytes(str.size() / 2, '\0');
    for (qsizetype i = 0; i < str.size(); i += 2) {
        const int high = HexValue(str[i]);
        const int low = HexValue(str[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "4f" gives 4 * 16 + 15 = 79; the cast only stores the same eight bits in a char that may
        // be signed.
        bytes[i / 2] = static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::optional<QString> CryptografyWorker::GeneratePasswordFromUsername(const QByteArray &usernameBytes,
                                                                      const QString &algorithm, const QString &secret)
{
    // Decoded before the algorithm is looked at, so a bad secret gives nothing even when the
    // algorithm is unknown.
    const auto key = UnhexLify(secret);
    if (!key) {
        return std::nullopt;
    }
    if (algorithm == QLatin1String("SHA1")) {
        return CryptToHmacSHA1(usernameBytes, *key);
    }
    if (algorithm == QLatin1String("SHA256")) {
        return CryptToHmacSHA256(usernameBytes, *key);
    }
    // This is a present optional holding empty text, so callers can tell an unknown algorithm from
    // a bad secret.
    return QString();
}

} // namespace Wavoret::Common
