#pragma once
// A small file of our own that a normal exit of the program leaves behind and the next start takes
// away: the next start knows from it whether the previous run ended cleanly.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Shared::Views {

class CleanExitMarker {
public:
    // <application data folder>/clean-exit
    CleanExitMarker();
    explicit CleanExitMarker(QString file);

    // True when the marker was there; it is gone afterwards. The file work runs on the pool.
    QCoro::Task<bool> Take() const;
    // At a normal exit, on the calling thread: the process is about to end.
    bool Write() const;

private:
    QString file;
};

} // namespace Wavoret::Shared::Views
