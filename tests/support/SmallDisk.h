#pragma once
// A disk that fills up: a small tmpfs on the folder where mounting is allowed (as root), else a
// file-size limit on this process (each file stops growing at the size). Undone when it goes.

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

namespace Wavoret::Testing {

class SmallDisk {
public:
    SmallDisk(const QString &folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

private:
    QByteArray path;
    bool mounted = false;
    rlimit saved{};
};

} // namespace Wavoret::Testing
