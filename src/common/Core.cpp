/*
 * Keeps the client pointer in an atomic and the version text behind a mutex, because a QString
 * must not be read while another thread assigns it. The pointer is not owned here.
 */
#include "Core.h"

#include <atomic>
#include <mutex>

namespace Wavoret::Common {

namespace {

std::atomic<IWavoretClient *> client{nullptr};
std::mutex versionMutex;
QString version;

} // namespace

IWavoretClient *Core::WavoretClient()
{
    return client.load();
}

void Core::SetWavoretClient(IWavoretClient *newClient)
{
    client.store(newClient);
}

QString Core::WavoretVersion()
{
    std::lock_guard lk(versionMutex);
    return version;
}

void Core::SetWavoretVersion(const QString &newVersion)
{
    std::lock_guard lk(versionMutex);
    version = newVersion;
}

} // namespace Wavoret::Common
