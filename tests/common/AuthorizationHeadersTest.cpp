// Signed request headers against signatures computed independently:
//     printf '%s' "$path$timestamp$uid" | openssl dgst -sha1 -hmac 0123456789abcdef -binary | base64

#include "SettingsFixture.h"
#include "common/AuthorizationHeaders.h"

using namespace Wavoret::Common;
using namespace Wavoret::Testing;

namespace {

// The fraction checks the rounding: 14:03:07.250 is sent as 1494338587, the whole second, with the
// 250 ms dropped.
const QDateTime SENT_AT = QDateTime::fromString(QStringLiteral("2017-05-09T14:03:07.250Z"), Qt::ISODateWithMs);

class AuthorizationHeadersTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The user id is part of both the signed text and the headers, so it has to be stored
        // before a test asks for them.
        Container().Store(QStringLiteral("UserUid"), USER_UID);
    }
};

TEST_F(AuthorizationHeadersTest, SignsThePathAndQueryAsSent)
{
    // Each row gives a URL, the part of it that is signed, and the signature. Scheme, host and
    // port are left out, and a host-like text such as radio.com in the query or path is kept. A
    // raw space becomes %20 while the existing %C3%A9 is not escaped twice, and a URL without a
    // path signs "/" before its query.
    const struct {
        const char *url;
        const char *path;
        const char *signature;
    } cases[] = {
        {"https://api.wavoret.com/3.0/SID/radio/list?stream_format=mp3,aac&_dc=1494346987",
         "/3.0/SID/radio/list?stream_format=mp3,aac&_dc=1494346987", "ZsAeV9Trf/rbInzViOwhc5ZqB6k="},
        {"https://api.wavoret.com/3.0/SID/search?query=radio.com&_dc=1494346987",
         "/3.0/SID/search?query=radio.com&_dc=1494346987", "SiIP3AVmubKFDCP+0opsrjn2xpY="},
        {"https://api.wavoret.com/3.0/SID/station/kiss.com/info?_dc=1494346987",
         "/3.0/SID/station/kiss.com/info?_dc=1494346987", "VrGOC14ARYSBo2ovuh7fH84NRCg="},
        {"https://127.0.0.1:8443/3.0/SID/radio?_dc=1494346987", "/3.0/SID/radio?_dc=1494346987",
         "+yFJN4BnpkH1VsrZLFkQIe7HaVM="},
        {"https://api.wavoret.com/3.0/SID/search?query=a b%C3%A9&_dc=1494346987",
         "/3.0/SID/search?query=a%20b%C3%A9&_dc=1494346987", "rv+hcus94X/35Zj1o6wyaQY2IQs="},
        {"https://api.wavoret.com?_dc=1494346987", "/?_dc=1494346987", "HCPFgFyk3equQWHMPo4TlEOlf2s="},
    };
    // The clock is passed in and stands still, which makes the signatures repeatable.
    AuthorizationHeaders headers(TimeUtils([] { return SENT_AT; }));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(AuthorizationHeaders::GetCurrentPath(QString::fromUtf8(c.url)), QString::fromUtf8(c.path));
        const auto sent = headers.SignedHeaders(QString::fromUtf8(c.url));
        ASSERT_TRUE(sent);
        // The comparison covers the order of the headers as well as their contents.
        const QList<AuthorizationHeaders::Header> expected = {
            {"X-VTK-Timestamp", "1494338587"},
            {"X-VTK-UID", USER_UID.toLatin1()},
            {"Authorization", QByteArray("QRX WEB0001:") + c.signature},
        };
        EXPECT_EQ(*sent, expected);
    }
}

TEST_F(AuthorizationHeadersTest, SignatureUsesTheTimestampThatWasSent)
{
    // A clock that moves on between the two headers.
    qint64 tick = 0;
    // The first reading gives SENT_AT and each later one is a second further on. A second reading
    // for the signature would sign 1494338588 while the header says 1494338587, and the result
    // would differ from the one that the fixed clock gives for the same URL.
    AuthorizationHeaders headers(TimeUtils([&tick] { return SENT_AT.addSecs(tick++); }));
    const auto sent = headers.SignedHeaders(QStringLiteral("https://127.0.0.1:8443/3.0/SID/radio?_dc=1494346987"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->at(0).second, "1494338587");
    EXPECT_EQ(sent->at(2).second, "QRX WEB0001:+yFJN4BnpkH1VsrZLFkQIe7HaVM=");
}

TEST_F(AuthorizationHeadersTest, NoHeadersWithoutAUsableKey)
{
    using Wavoret::Platform::InstallationConfig;
    // Makes a configuration loaded from a file that does not exist the current one, so that there
    // is no key to sign with. The request must then get no headers at all, not a partial set.
    InstallationConfig::SetCurrent(InstallationConfig::LoadFile(folder.filePath("missing.ini")));
    AuthorizationHeaders headers;
    EXPECT_FALSE(headers.SignedHeaders(QStringLiteral("https://api.wavoret.com/3.0/x?_dc=1")));
}

} // namespace
