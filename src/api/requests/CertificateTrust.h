#pragma once
// Honours the standard SSL_CERT_FILE variable, which Qt's TLS does not read: the certificates of that
// bundle are added to the process's default TLS configuration, next to the system's, with
// verification left on.

#include <QString>

namespace Wavoret::Api::Requests {

class CertificateTrust {
public:
    // The first call does the work; later calls do nothing.
    static void TrustEnvironmentBundle();
    // Adds the bundle's certificates; false (and a log entry) when the file holds none.
    static bool AddBundle(const QString &path);
};

} // namespace Wavoret::Api::Requests
