#pragma once
// What a markup handler that waits returns: the handler is a coroutine that starts at once and goes
// on by itself, as a click handler does, and the markup gets a value it drops. Write it as a task:
//
//     AsyncHandler RecordPage::showMoreCutFiles_Click() { co_await OpenFolder(...); }
//
// A failure that escapes the handler is logged, never thrown into the event loop.

// moc cannot read the standard library's coroutine header.
#ifndef Q_MOC_RUN
#include <coroutine>
#endif

namespace Wavoret::Shared::Views {

struct AsyncHandler {
    struct promise_type {
        AsyncHandler get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

} // namespace Wavoret::Shared::Views
