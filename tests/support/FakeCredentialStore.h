/*
 * Keeps secrets in a map behind a mutex and passes every result to its callback through the
 * application's event loop. The map is read or changed during the call itself, so a result is
 * fixed before its callback runs, whatever is written in between. An application object must exist
 * and its loop must run, or no answer arrives.
 */
#pragma once
// A credential store in memory that answers on the main loop, like the keyring does; a key can be
// made to fail its reads.

#include "platform/CredentialStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <mutex>

namespace Wavoret::Testing {

class FakeCredentialStore : public Platform::CredentialStore {
public:
    using Result = Platform::CredentialResult;

    void Read(const QString &key, Callback done) override
    {
        std::lock_guard lk(mutex);
        // Checked first, so a marked key fails whether or not it has a secret.
        if (failing.contains(key)) {
            Answer(std::move(done), {Result::Status::Failed, {}, QStringLiteral("the stored value is not text")});
        } else if (secrets.contains(key)) {
            Answer(std::move(done), {Result::Status::Done, secrets.value(key), {}});
        } else {
            Answer(std::move(done), {Result::Status::NotFound, {}, {}});
        }
    }

    void Write(const QString &key, const QString &secret, Callback done) override
    {
        std::lock_guard lk(mutex);
        secrets.insert(key, secret);
        // A new write heals the key; Remove leaves the mark in place.
        failing.remove(key);
        Answer(std::move(done), {Result::Status::Done, {}, {}});
    }

    void Remove(const QString &key, Callback done) override
    {
        std::lock_guard lk(mutex);
        const bool found = secrets.remove(key) > 0;
        Answer(std::move(done), {found ? Result::Status::Done : Result::Status::NotFound, {}, {}});
    }

    void FailReads(const QString &key)
    {
        std::lock_guard lk(mutex);
        failing.insert(key);
    }

    QHash<QString, QString> Secrets() const
    {
        std::lock_guard lk(mutex);
        return secrets;
    }

private:
    static void Answer(Callback done, Result result)
    {
        // Queued even on the main thread, so the callback runs after the caller has let go of the
        // mutex and may call the store again without a deadlock.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done = std::move(done), result] { done(result); }, Qt::QueuedConnection);
    }

    mutable std::mutex mutex;
    QHash<QString, QString> secrets;
    QSet<QString> failing;
};

} // namespace Wavoret::Testing
