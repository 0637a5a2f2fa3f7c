#include "SettingsContainer.h"

#include "SettingsLog.h"
#include "platform/KeychainCredentialStore.h"

#include <QEvent>
#include <QSettings>
#include <QStandardPaths>

namespace Wavoret::Common::Settings {

namespace {

std::mutex currentMutex;
std::shared_ptr<SettingsContainer> current;

} // namespace

// Qt writes a changed QSettings back from the event loop of the thread it lives in; this one lives
// in the container's writer thread and writes under the container's lock. A failed write is logged
// once (QSettings keeps the first error it meets), after the lock is released.
class SettingsContainer::LockedSettings : public QSettings {
public:
    LockedSettings(const QString &file, std::mutex &mutex) : QSettings(file, QSettings::IniFormat), mutex(mutex)
    {
        setAtomicSyncRequired(true);
    }

    // True when this write is the first to fail.
    bool SyncFails()
    {
        sync();
        const bool first = status() != QSettings::NoError && !reported;
        reported = reported || first;
        return first;
    }

    void ReportFailure() const
    {
        SettingsLog::Write(QStringLiteral("SettingsContainer : Error"),
                           QStringLiteral("cannot write the settings file %1").arg(fileName()));
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::UpdateRequest) {
            return QSettings::event(e);
        }
        bool failed = false;
        {
            std::lock_guard lk(mutex);
            failed = SyncFails();
        }
        if (failed) {
            ReportFailure();
        }
        return true;
    }

private:
    std::mutex &mutex;
    bool reported = false;
};

namespace {

bool RemovesKey(const QVariant &value)
{
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isNull());
}

bool Holds(const QVariant &value, SettingsContainer::DefaultWhen when)
{
    return value.isValid() && (when == SettingsContainer::DefaultWhen::Missing || !value.toString().isEmpty());
}

} // namespace

QString SettingsContainer::DefaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/wavoret/settings.ini");
}

std::shared_ptr<SettingsContainer> SettingsContainer::Current()
{
    std::lock_guard lk(currentMutex);
    if (!current) {
        current = std::make_shared<SettingsContainer>(DefaultFile(), std::make_shared<Platform::KeychainCredentialStore>());
    }
    return current;
}

void SettingsContainer::Install(std::shared_ptr<SettingsContainer> container)
{
    std::lock_guard lk(currentMutex);
    current = std::move(container);
}

SettingsContainer::SettingsContainer(const QString &iniFile, std::shared_ptr<Platform::CredentialStore> credentials)
    : settings(std::make_unique<LockedSettings>(iniFile, mutex)), credentials(std::move(credentials))
{
    writer.setObjectName(QStringLiteral("SettingsWriter"));
    settings->moveToThread(&writer);
    writer.start();
}

SettingsContainer::~SettingsContainer()
{
    Flush();
    // Deleted in its own thread, which runs deferred deletions as it ends.
    settings.release()->deleteLater();
    writer.quit();
    writer.wait();
}

QVariant SettingsContainer::Value(const QString &key) const
{
    std::lock_guard lk(mutex);
    return settings->value(key);
}

void SettingsContainer::Store(const QString &key, const QVariant &value)
{
    std::lock_guard lk(mutex);
    if (RemovesKey(value)) {
        settings->remove(key);
    } else {
        settings->setValue(key, value);
    }
}

QVariant SettingsContainer::ValueOrDefault(const QString &key, DefaultWhen when, const std::function<QVariant()> &makeDefault)
{
    if (QVariant stored = Value(key); Holds(stored, when)) {
        return stored;
    }
    // Made without the lock: a default may read other keys.
    const QVariant fresh = makeDefault();
    std::lock_guard lk(mutex);
    if (QVariant stored = settings->value(key); Holds(stored, when) || RemovesKey(fresh)) {
        return stored;
    }
    settings->setValue(key, fresh);
    return fresh;
}

void SettingsContainer::Flush()
{
    bool failed = false;
    {
        std::lock_guard lk(mutex);
        failed = settings->SyncFails();
    }
    if (failed) {
        settings->ReportFailure();
    }
}

} // namespace Wavoret::Common::Settings
