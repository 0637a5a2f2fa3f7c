#pragma once
// A home folder of the process's own (HOME, the XDG folders and the runtime folder), removed at the
// end, so that a benchmark's settings never reach the user's. Made before anything reads settings.

#include <QTemporaryDir>

namespace Wavoret::Bench {

class ThrowAwayHome {
public:
    ThrowAwayHome();

private:
    QTemporaryDir home;
};

} // namespace Wavoret::Bench
