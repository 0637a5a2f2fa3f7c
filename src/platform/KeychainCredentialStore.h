#pragma once
// The desktop's Secret Service (through QtKeychain) as the credential store. Jobs run on the main
// thread, whose event loop carries the D-Bus replies; a missing bus or locked keyring is a failure.

#include "CredentialStore.h"

namespace Wavoret::Platform {

class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service = QStringLiteral("Wavoret"));

    void Read(const QString &key, Callback done) override;
    void Write(const QString &key, const QString &secret, Callback done) override;
    void Remove(const QString &key, Callback done) override;

private:
    QString service;
};

} // namespace Wavoret::Platform
