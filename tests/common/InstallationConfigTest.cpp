// The installation's configuration file: where it is looked for, what makes it unusable (an error
// that names the key, never the value), and the package entries it carries; the device's version.

#include "SettingsFixture.h"
#include "common/AppConfig.h"
#include "common/DeviceInfo.h"

using namespace Wavoret::Common;
using namespace Wavoret::Platform;
using namespace Wavoret::Testing;

namespace {

class InstallationConfigTest : public SettingsFixture {};

// Each bad case spoils or leaves out one entry and keeps the others good, so the key named in the
// error can only be the one at fault.
TEST_F(InstallationConfigTest, AnUnusableFileIsAnErrorNamingTheKey)
{
    const QByteArray key = "SecurityKey=" + SIGNING_KEY.toLatin1() + "\n";
    const QByteArray secret = "AnonymousSecret=" + ANONYMOUS_SECRET.toLatin1() + "\n";
    const QByteArray host = "DiscoveryServer=" + DISCOVERY_HOST.toLatin1() + "\n";
    // The 20 base64 characters of the short key decode to 15 bytes, one fewer than the
    // 24-character form with its two padding signs. Port 65536 is one past the largest 16-bit
    // port, and 52x must not be read as 52 with the rest dropped.
    const struct {
        const char *name;
        QByteArray text;
        const char *error;  // null: valid
    } cases[] = {
        {"complete", key + secret + host, nullptr},
        {"no signing key", secret + host, "SecurityKey"},
        {"signing key of 15 bytes", "SenkcdytFhs=TDDdAwZ1Abd6OKMnF8Wx\n" + secret + host, "SecurityKey"},
        {"signing key not base64", "SecurityKey=MDEy*zQ1Njc4OWFiY2RlZg==\n" + secret + host, "SecurityKey"},
        {"secret of 63 digits", key + "AnonymousSecret=" + ANONYMOUS_SECRET.toLatin1().chopped(1) + "\n" + host,
         "AnonymousSecret"},
        {"secret not hex", key + "AnonymousSecret=" + QByteArray(64, 'g') + "\n" + host, "AnonymousSecret"},
        {"no discovery host", key + secret, "DiscoveryServer"},
        {"xmpp port out of range", key + secret + host + "XmppPort=65536\n", "XmppPort"},
        {"xmpp port not a number", key + secret + host + "XmppPort=52x\n", "XmppPort"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases overwrite the same case.ini, so a load has to read the file afresh and keep
        // nothing from the case before.
        const QString path = WriteFile(folder.filePath(QStringLiteral("case.ini")), c.text);
        const InstallationConfig config = InstallationConfig::LoadFile(path);
        if (c.error == nullptr) {
            EXPECT_TRUE(config.IsValid()) << config.Error().toStdString();
            EXPECT_EQ(config.SecurityKey(), SIGNING_KEY);
            EXPECT_EQ(config.AnonymousSecret(), ANONYMOUS_SECRET);
            EXPECT_EQ(config.DiscoveryServer(), DISCOVERY_HOST);
            // The complete case sets neither a port nor a sender: a missing XmppPort means 5222
            // and a missing EventSender is empty, and neither makes the file unusable.
            EXPECT_EQ(config.XmppPort(), 5222);
            EXPECT_TRUE(config.EventSender().isEmpty());
            continue;
        }
        EXPECT_FALSE(config.IsValid());
        EXPECT_TRUE(config.Error().contains(QLatin1String(c.error))) << config.Error().toStdString();
        EXPECT_TRUE(config.Error().contains(path));
        // An unusable configuration gives out no secrets at all, even when they were well formed
        // and the fault lay elsewhere, as with the port 65536.
        EXPECT_TRUE(config.SecurityKey().isEmpty() && config.AnonymousSecret().isEmpty());
        for (const QString &value : {SIGNING_KEY, ANONYMOUS_SECRET}) {
            EXPECT_FALSE(config.Error().contains(value));
        }
    }
    // A file that does not exist gives an invalid configuration too, not one filled with defaults.
    EXPECT_FALSE(InstallationConfig::LoadFile(folder.filePath(QStringLiteral("absent.ini"))).IsValid());
}

TEST_F(InstallationConfigTest, EventChannelEntriesAreRead)
{
    // The sender is written with a blank on both sides and mixed case: the blanks are trimmed, the
    // case is kept.
    const QString path = WriteFile(folder.filePath(QStringLiteral("events.ini")),
                                   InstallationText() + "XmppPort=15222\nEventSender= Events@Example.net \n");
    const InstallationConfig config = InstallationConfig::LoadFile(path);
    ASSERT_TRUE(config.IsValid()) << config.Error().toStdString();
    EXPECT_EQ(config.XmppPort(), 15222);
    EXPECT_EQ(config.EventSender(), QStringLiteral("Events@Example.net"));
}

TEST_F(InstallationConfigTest, TheEnvironmentNamesTheFile)
{
    const QString path = WriteFile(folder.filePath(QStringLiteral("elsewhere.ini")), InstallationText());
    qputenv("WAVORET_CONFIG", path.toLocal8Bit());
    EXPECT_EQ(InstallationConfig::FindFile(), path);
    qunsetenv("WAVORET_CONFIG");
    // Once the variable is gone the same call gives another answer, so the path is looked up on
    // each call and not remembered from the first.
    EXPECT_NE(InstallationConfig::FindFile(), path);
}

TEST_F(InstallationConfigTest, PackageEntriesComeFromTheirOwnSection)
{
    const QString path = WriteFile(folder.filePath(QStringLiteral("package.ini")),
                                   InstallationText() + "[WavoretConfig]\nHockeyAppId=crash-id-1\n");
    // AppConfig takes package entries from whichever configuration was made current last, so
    // SetCurrent has to come before the read.
    InstallationConfig::SetCurrent(InstallationConfig::LoadFile(path));
    EXPECT_EQ(AppConfig::Instance().getString(AppConfig::keys::HockeyAppId), QStringLiteral("crash-id-1"));

    // The same file is rewritten without the section and made current again. The entry must now be
    // empty: a value remembered from the first configuration would still give crash-id-1.
    InstallationConfig::SetCurrent(InstallationConfig::LoadFile(WriteFile(path, InstallationText())));
    EXPECT_EQ(AppConfig::Instance().getString(AppConfig::keys::HockeyAppId), QStringLiteral(""));
}

TEST(DeviceInfoTest, SystemVersionIsFourNumbersFromTheKernelVersion)
{
    const struct {
        const char *kernel;
        const char *version;
    } cases[] = {
        {"6.1.0-13-amd64", "6.1.0.13"},
        {"5.15.0-91-generic", "5.15.0.91"},
        {"6.5", "6.5.0.0"},
        {"4.19.0-25-cloud-amd64.1.2", "4.19.0.25"},
        {"", "0.0.0.0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DeviceInfo::SystemVersionFrom(QString::fromLatin1(c.kernel)), QString::fromLatin1(c.version)) << c.kernel;
    }
}

} // namespace
