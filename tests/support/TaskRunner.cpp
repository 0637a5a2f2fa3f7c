/*
 * Starts a coroutine that reports its end to a shared RunState, while Spin runs a local event loop
 * until that report or the timer quits it. DriveVoid stores the text of an exception before it
 * calls Finish, so Spin reads error only once done is set. The state is shared because the task
 * may outlive a Spin that timed out.
 */
#include "TaskRunner.h"

#include <QElapsedTimer>
#include <QTimer>

namespace Wavoret::Testing::detail {

void RunState::Finish()
{
    std::lock_guard lk(mutex);
    done = true;
    // loop is null until Spin publishes it and again after Spin clears it; the lock held here
    // keeps the QEventLoop alive while the quit is posted.
    if (loop != nullptr) {
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
    }
}

bool RunState::Done()
{
    std::lock_guard lk(mutex);
    return done;
}

QString CurrentExceptionText()
{
    try {
        // Valid only inside a catch block: a bare throw with no exception in flight ends the
        // program.
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

bool Spin(const std::shared_ptr<RunState> &state, std::chrono::milliseconds limit)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(limit);
    {
        std::lock_guard lk(state->mutex);
        if (!state->done) {
            state->loop = &loop;
        }
    }
    // A Finish that comes after this check still works: its queued quit waits until exec delivers
    // it.
    if (!state->Done()) {
        loop.exec();
    }
    {
        std::lock_guard lk(state->mutex);
        state->loop = nullptr;
    }
    if (!state->Done()) {
        ADD_FAILURE() << "task did not finish within " << limit.count() << " ms";
        return false;
    }
    if (!state->error.isNull()) {
        ADD_FAILURE() << "task threw: " << state->error.toStdString();
        return false;
    }
    return true;
}

QCoro::Task<> DriveVoid(QCoro::Task<> task, std::shared_ptr<RunState> state)
{
    try {
        co_await task;
    } catch (...) {
        state->error = CurrentExceptionText();
    }
    state->Finish();
}

} // namespace Wavoret::Testing::detail

namespace Wavoret::Testing {

bool RunTask(QCoro::Task<> task, std::chrono::milliseconds limit)
{
    auto state = std::make_shared<detail::RunState>();
    detail::DriveVoid(std::move(task), state);
    return detail::Spin(state, limit);
}

bool WaitUntil(const std::function<bool()> &pred, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    // pred is tested before any spinning, and the 5 ms timer wakes the loop so that a change that
    // posts no event is noticed too.
    while (!pred() && clock.elapsed() < limit.count()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return pred();
}

} // namespace Wavoret::Testing
