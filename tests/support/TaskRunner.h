#pragma once
// Runs a coroutine to completion on the calling thread's event loop, under a time limit, so that a
// hanging test fails instead of stalling the run. An exception escaping the task fails the test.

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace Wavoret::Testing {

using namespace std::chrono_literals;

namespace detail {

// The task may finish on a pool thread: the loop is told through a queued call.
struct RunState {
    std::mutex mutex;
    bool done = false;
    QString error;
    QEventLoop *loop = nullptr;
    void Finish();
    bool Done();
};

// Spins the loop until state->done or the limit; returns false (and fails the test) on time-out.
bool Spin(const std::shared_ptr<RunState> &state, std::chrono::milliseconds limit);
QString CurrentExceptionText();

template<typename T>
QCoro::Task<> Drive(QCoro::Task<T> task, std::shared_ptr<RunState> state, std::shared_ptr<std::optional<T>> out)
{
    try {
        out->emplace(co_await task);
    } catch (...) {
        state->error = CurrentExceptionText();
    }
    state->Finish();
}

QCoro::Task<> DriveVoid(QCoro::Task<> task, std::shared_ptr<RunState> state);

} // namespace detail

template<typename T>
std::optional<T> RunTask(QCoro::Task<T> task, std::chrono::milliseconds limit = 20s)
{
    auto state = std::make_shared<detail::RunState>();
    auto out = std::make_shared<std::optional<T>>();
    detail::Drive(std::move(task), state, out);
    if (!detail::Spin(state, limit)) {
        return std::nullopt;
    }
    return std::move(*out);
}

// True when the task finished within the limit without an exception.
bool RunTask(QCoro::Task<> task, std::chrono::milliseconds limit = 20s);

// Runs the event loop until pred() holds or the limit passes; returns pred().
bool WaitUntil(const std::function<bool()> &pred, std::chrono::milliseconds limit = 20s);

} // namespace Wavoret::Testing
