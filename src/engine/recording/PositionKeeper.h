#pragma once
// Puts a device back where it was on every path: the ring writer goes on writing at that position
// after a reader has looked elsewhere in the ring.

#include <QIODevice>

namespace Wavoret::Common::ShoutCast {

class PositionKeeper {
public:
    explicit PositionKeeper(QIODevice &device) : device(device), position(device.pos()) {}
    ~PositionKeeper() { device.seek(position); }
    PositionKeeper(const PositionKeeper &) = delete;
    PositionKeeper &operator=(const PositionKeeper &) = delete;

private:
    QIODevice &device;
    qint64 position;
};

} // namespace Wavoret::Common::ShoutCast
