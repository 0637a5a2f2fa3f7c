/*
 * Reads the installation's ini file into a checked object and shares one such object across the
 * process. LoadFile stops at the first unacceptable value and returns a blank object that carries
 * only the error text. Current and SetCurrent swap shared pointers to constant objects under one
 * mutex, so a caller still holding an older pointer keeps a consistent set of values after a
 * replacement.
 */
#include "InstallationConfig.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>

namespace Wavoret::Platform {

namespace {

const QString FILE_NAME = QStringLiteral("wavoret/installation.ini");
const QString PACKAGE_GROUP = QStringLiteral("WavoretConfig");

std::mutex currentMutex;
std::shared_ptr<const InstallationConfig> current;

bool IsSigningKey(const QString &text)
{
    // A character outside the base64 alphabet fails the decoding instead of being skipped. Sixteen
    // bytes make 24 characters of padded base64.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 16;
}

bool IsAnonymousSecret(const QString &text)
{
    static const QString digits = QStringLiteral("0123456789abcdefABCDEF");
    // The length test is what rejects a missing value, since all_of alone is true for empty text.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](QChar c) { return digits.contains(c); });
}

} // namespace

QString InstallationConfig::FindFile()
{
    const QString explicitFile = qEnvironmentVariable("WAVORET_CONFIG");
    if (!explicitFile.isEmpty()) {
        return explicitFile;
    }
    const QString system = QStringLiteral("/etc/") + FILE_NAME;
    if (QFileInfo::exists(system)) {
        return system;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + FILE_NAME;
}

InstallationConfig InstallationConfig::LoadFile(const QString &path)
{
    InstallationConfig config;
    const auto fail = [&](const QString &why) {
        // Drops whatever was read before the failure, so an invalid configuration holds no partial
        // values and its port is 5222 again.
        config = InstallationConfig();
        config.error = QStringLiteral("installation configuration %1: %2").arg(path, why);
        return config;
    };
    // QSettings treats a missing file as an empty one without an error, so absence has to be found
    // here to be reported as such.
    if (!QFileInfo(path).isFile()) {
        return fail(QStringLiteral("no such file (set WAVORET_CONFIG or install the file)"));
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        return fail(QStringLiteral("cannot be read"));
    }
    config.securityKey = file.value(QStringLiteral("SecurityKey")).toString().trimmed();
    config.anonymousSecret = file.value(QStringLiteral("AnonymousSecret")).toString().trimmed();
    config.discoveryServer = file.value(QStringLiteral("DiscoveryServer")).toString().trimmed();
    if (!IsSigningKey(config.securityKey)) {
        return fail(QStringLiteral("SecurityKey is missing or not base64 text of 16 bytes"));
    }
    if (!IsAnonymousSecret(config.anonymousSecret)) {
        return fail(QStringLiteral("AnonymousSecret is missing or not 64 hexadecimal digits"));
    }
    if (config.discoveryServer.isEmpty()) {
        return fail(QStringLiteral("DiscoveryServer is missing"));
    }
    const QString xmppPort = file.value(QStringLiteral("XmppPort")).toString().trimmed();
    if (!xmppPort.isEmpty()) {
        bool isNumber = false;
        const uint port = xmppPort.toUInt(&isNumber);
        // Text such as "abc" or "-1" fails the conversion, while 0 and 65536 convert but are out
        // of range. The cast below therefore cannot cut the number short.
        if (!isNumber || port == 0 || port > 65535) {
            return fail(QStringLiteral("XmppPort is not a port number"));
        }
        config.xmppPort = quint16(port);
    }
    config.eventSender = file.value(QStringLiteral("EventSender")).toString().trimmed();
    // The keys outside the section must be read before this call: inside the group every name is
    // looked up under that section.
    file.beginGroup(PACKAGE_GROUP);
    for (const QString &name : file.childKeys()) {
        config.packageValues.insert(name, file.value(name).toString());
    }
    return config;
}

std::shared_ptr<const InstallationConfig> InstallationConfig::Current()
{
    std::lock_guard lk(currentMutex);
    if (!current) {
        // An invalid result is kept too: later calls return it without reading the file again,
        // until SetCurrent replaces it.
        current = std::make_shared<const InstallationConfig>(Load());
    }
    return current;
}

void InstallationConfig::SetCurrent(InstallationConfig config)
{
    std::lock_guard lk(currentMutex);
    current = std::make_shared<const InstallationConfig>(std::move(config));
}

} // namespace Wavoret::Platform
