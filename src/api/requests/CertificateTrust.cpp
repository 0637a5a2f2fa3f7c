/*
 * Adds extra certificate authorities to Qt's default TLS configuration, which new connections
 * start from. Connections that already exist keep their old configuration, so this belongs before
 * the first request.
 */
#include "CertificateTrust.h"

#include "common/logs/ImprovedLogger.h"

#include <QSslCertificate>
#include <QSslConfiguration>

#include <mutex>

namespace Wavoret::Api::Requests {

using Common::Logs::ImprovedLogger;

void CertificateTrust::TrustEnvironmentBundle()
{
    static std::once_flag once;
    // A second thread arriving meanwhile waits until the first has finished, so on return the
    // bundle has been dealt with for both callers.
    std::call_once(once, [] {
        const QString path = qEnvironmentVariable("SSL_CERT_FILE");
        if (!path.isEmpty()) {
            AddBundle(path);
        }
    });
}

bool CertificateTrust::AddBundle(const QString &path)
{
    const QList<QSslCertificate> bundle = QSslCertificate::fromPath(path, QSsl::Pem);
    // Leaves the default configuration untouched when nothing could be read.
    if (bundle.isEmpty()) {
        ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("CertificateTrust : AddBundle : Error"), QStringLiteral("no certificates in ") + path});
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = configuration.caCertificates();
    // An explicit list turns off the loading of the system's roots on demand, so they go in too.
    if (authorities.isEmpty()) {
        authorities = QSslConfiguration::systemCaCertificates();
    }
    // Appended to what is already there, so bundles from earlier calls stay in effect.
    authorities += bundle;
    configuration.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
    ImprovedLogger::Instance().AddToLog({QStringLiteral("CertificateTrust : AddBundle"),
                                         QStringLiteral("%1 certificates added from %2").arg(bundle.size()).arg(path)});
    return true;
}

} // namespace Wavoret::Api::Requests
