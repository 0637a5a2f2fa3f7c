#pragma once
// Awaits one operation of a credential store; the caller resumes in its own context with the result.
//
//     CredentialResult r = co_await CredentialCall(store, CredentialCall::Operation::Read, key);
//
// It takes no callable on purpose: g++ 12 destroys a lambda written inside a co_await expression
// twice, so the operation is named instead.

#include "common/ResumeContext.h"
#include "platform/CredentialStore.h"

#include <coroutine>
#include <memory>

namespace Wavoret::Common::Settings {

class CredentialCall {
public:
    enum class Operation { Read, Write, Remove };

    CredentialCall(std::shared_ptr<Platform::CredentialStore> store, Operation operation, QString key,
                   QString secret = QString())
        : store(std::move(store)), operation(operation), key(std::move(key)), secret(std::move(secret))
    {
    }
    // Moved only before it is awaited: the store's callback refers to this object.
    CredentialCall(CredentialCall &&) = default;
    CredentialCall(const CredentialCall &) = delete;
    CredentialCall &operator=(const CredentialCall &) = delete;

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        const ResumeContext back = ResumeContext::Current();
        auto done = [this, handle, back](Platform::CredentialResult r) {
            result = std::move(r);
            back.Post([handle] { handle.resume(); });
        };
        switch (operation) {
        case Operation::Read:
            store->Read(key, done);
            break;
        case Operation::Write:
            store->Write(key, secret, done);
            break;
        case Operation::Remove:
            store->Remove(key, done);
            break;
        }
    }

    Platform::CredentialResult await_resume() { return std::move(result); }

private:
    std::shared_ptr<Platform::CredentialStore> store;
    Operation operation;
    QString key;
    QString secret;
    Platform::CredentialResult result;
};

} // namespace Wavoret::Common::Settings
