/*
 * Sorts threads into main and all others, and posts work to the matching queue.
 */
#include "ResumeContext.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

namespace Wavoret::Common {

bool ResumeContext::OnMainThread()
{
    auto *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

ResumeContext ResumeContext::Current()
{
    return ResumeContext(OnMainThread() ? Kind::MainLoop : Kind::Pool);
}

bool ResumeContext::IsCurrent() const
{
    // Any thread but the main one passes for the pool: a Pool context asked on the main thread
    // compares false with true and is not current.
    return (kindValue == Kind::MainLoop) == OnMainThread();
}

void ResumeContext::Post(std::function<void()> work) const
{
    if (kindValue == Kind::MainLoop) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    } else {
        QThreadPool::globalInstance()->start(std::move(work));
    }
}

} // namespace Wavoret::Common
