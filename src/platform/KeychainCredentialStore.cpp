/*
 * Turns each store call into a one-shot keychain job that is posted to the main thread and answers
 * through the callback. OnMainThread carries the work over, NewJob prepares the job and Outcome
 * translates its error. Without an application object no job is made, and the callback runs at
 * once on the calling thread with a failure.
 */
#include "KeychainCredentialStore.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <qt6keychain/keychain.h>

namespace Wavoret::Platform {

namespace {

void OnMainThread(std::function<void()> work, const CredentialStore::Callback &done)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr) {
        done({CredentialResult::Status::Failed, {}, QStringLiteral("no application event loop")});
        return;
    }
    // Queued even for a caller already on the main thread, so the work waits for the event loop
    // instead of starting inside the call.
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

CredentialResult Outcome(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return {CredentialResult::Status::Done, {}, {}};
    // An absent entry is an outcome of its own, without error text, so callers can tell it from a
    // keychain that failed.
    case QKeychain::EntryNotFound:
        return {CredentialResult::Status::NotFound, {}, {}};
    default:
        return {CredentialResult::Status::Failed, {}, job.errorString()};
    }
}

// Never falls back to a plain-text file when the Secret Service is unavailable.
template<typename JobType>
JobType *NewJob(const QString &service, const QString &key)
{
    auto *job = new JobType(service);
    job->setInsecureFallback(false);
    // The job deletes itself after finishing, so nobody owns the pointer and it must not be kept
    // beyond the finished handler.
    job->setAutoDelete(true);
    job->setKey(key);
    return job;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : service(std::move(service)) {}

void KeychainCredentialStore::Read(const QString &key, Callback done)
{
    // Captures a copy of the service name and not the store itself, which may be gone by the time
    // the work runs.
    OnMainThread([service = service, key, done] {
        auto *job = NewJob<QKeychain::ReadPasswordJob>(service, key);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, done] {
            CredentialResult result = Outcome(*job);
            if (result.status == CredentialResult::Status::Done) {
                QStringDecoder utf8(QStringDecoder::Utf8);
                // The assignment is what runs the decoder, so hasError says something only after
                // it. Bytes that are not valid UTF-8 become a failure with an empty secret, not
                // text with replacement characters.
                result.secret = utf8(job->binaryData());
                if (utf8.hasError()) {
                    result = {CredentialResult::Status::Failed, {}, QStringLiteral("the stored value is not text")};
                }
            }
            done(std::move(result));
        });
        job->start();
    }, done);
}

void KeychainCredentialStore::Write(const QString &key, const QString &secret, Callback done)
{
    OnMainThread([service = service, key, secret, done] {
        auto *job = NewJob<QKeychain::WritePasswordJob>(service, key);
        job->setTextData(secret);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, done] { done(Outcome(*job)); });
        job->start();
    }, done);
}

void KeychainCredentialStore::Remove(const QString &key, Callback done)
{
    OnMainThread([service = service, key, done] {
        auto *job = NewJob<QKeychain::DeletePasswordJob>(service, key);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, done] { done(Outcome(*job)); });
        job->start();
    }, done);
}

} // namespace Wavoret::Platform
