#pragma once
// Where secrets are kept apart from the settings: read, written and removed by key, asynchronously.

#include <QString>

#include <functional>

namespace Wavoret::Platform {

struct CredentialResult {
    enum class Status { Done, NotFound, Failed };
    Status status = Status::Failed;
    QString secret;  // the text read; empty for writes and removals
    QString error;   // why it failed; never holds the secret
};

class CredentialStore {
public:
    using Callback = std::function<void(CredentialResult)>;

    virtual ~CredentialStore() = default;

    // Each returns at once; done runs later on the main thread.
    virtual void Read(const QString &key, Callback done) = 0;
    virtual void Write(const QString &key, const QString &secret, Callback done) = 0;
    virtual void Remove(const QString &key, Callback done) = 0;
};

} // namespace Wavoret::Platform
