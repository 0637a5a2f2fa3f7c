#pragma once
// The event-loop threads that read the stations' streams, so that a wake-up of one station never
// has to look at every other station's socket, and many stations use more than one core: one thread
// per connection up to one per core or MAX_THREADS, then each handed the next connection in turn;
// stopped (after their last posted work) as the application object goes.

class QThread;

namespace Wavoret::Controller::Stream {

class StationThreads {
public:
    static constexpr int MAX_THREADS = 8;

    // The thread the next connection is read on. Any thread, while the application object lives.
    static QThread *Next();
};

} // namespace Wavoret::Controller::Stream
