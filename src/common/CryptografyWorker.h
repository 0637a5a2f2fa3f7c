#pragma once
// The keyed hashes that sign service requests and derive anonymous passwords. A key or a hex text
// that cannot be decoded gives no result rather than a hash under a wrong key.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Wavoret::Common {

class CryptografyWorker {
public:
    // HMAC-SHA1 of the UTF-8 text under the base64 key, as base64 (28 characters).
    static std::optional<QString> CryptToHmacSHA1(const QString &inputText, const QString &inputKey);
    // HMAC-SHA1 / HMAC-SHA256 of the bytes under the key bytes, as lower-case hex.
    static QString CryptToHmacSHA1(const QByteArray &inputText, const QByteArray &inputKey);
    static QString CryptToHmacSHA256(const QByteArray &inputText, const QByteArray &inputKey);

    // The bytes that pairs of hex digits (either case) encode; nothing for an odd length or a non-digit.
    static std::optional<QByteArray> UnhexLify(const QString &str);

    // Hex HMAC of the name's bytes under the hex secret for "SHA1" or "SHA256" (exact case); empty
    // text for any other algorithm; nothing when the secret is not hex.
    static std::optional<QString> GeneratePasswordFromUsername(const QByteArray &usernameBytes, const QString &algorithm,
                                                               const QString &secret);
};

} // namespace Wavoret::Common
