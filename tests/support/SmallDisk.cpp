/*
 * Tries the tmpfs mount first and keeps in mounted which way was taken, because the destructor
 * undoes only that one.
 */
#include "SmallDisk.h"

#include <QFile>

#include <csignal>

#include <sys/mount.h>

namespace Wavoret::Testing {

SmallDisk::SmallDisk(const QString &folder, qint64 bytes) : path(QFile::encodeName(folder))
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted = mount("tmpfs", path.constData(), "tmpfs", 0, options.constData()) == 0;
    if (!mounted) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit drops, so it can be raised again without privileges.
        const rlimit small{static_cast<rlim_t>(bytes), saved.rlim_max};
        // SIGXFSZ ends the process by default; ignored, it lets an oversized write fail with
        // EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
}

SmallDisk::~SmallDisk()
{
    if (mounted) {
        umount2(path.constData(), MNT_DETACH);
    } else {
        setrlimit(RLIMIT_FSIZE, &saved);
    }
}

} // namespace Wavoret::Testing
