#include "ThrowAwayHome.h"

#include <QFile>

namespace Wavoret::Bench {

ThrowAwayHome::ThrowAwayHome()
{
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    // QTemporaryDir makes the folder for its owner alone, as the runtime folder must be.
    qputenv("XDG_RUNTIME_DIR", path);
}

} // namespace Wavoret::Bench
