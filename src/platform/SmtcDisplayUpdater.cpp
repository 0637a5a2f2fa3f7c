/*
 * Gathers the display's fields one at a time and passes them to the controls as one snapshot.
 * Pending values survive an Update, so a field that is not set again is shown again.
 */
#include "SmtcDisplayUpdater.h"

#include "SystemMediaTransportControls.h"

namespace Wavoret::Platform {

void SmtcDisplayUpdater::set_AppMediaId(QString value)
{
    QMutexLocker locker(&mutex);
    pending.AppMediaId = std::move(value);
}

void SmtcDisplayUpdater::set_Artist(QString value)
{
    QMutexLocker locker(&mutex);
    pending.Artist = std::move(value);
}

void SmtcDisplayUpdater::set_Title(QString value)
{
    QMutexLocker locker(&mutex);
    pending.Title = std::move(value);
}

void SmtcDisplayUpdater::set_Thumbnail(QUrl value)
{
    QMutexLocker locker(&mutex);
    pending.Thumbnail = std::move(value);
}

void SmtcDisplayUpdater::Update()
{
    SmtcDisplay display;
    {
        QMutexLocker locker(&mutex);
        display = pending;
    }
    // Called without the updater's mutex, so setters need not wait while a cover is copied.
    controls.Commit(display);
}

} // namespace Wavoret::Platform
