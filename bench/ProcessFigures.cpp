/*
 * Reads CPU time, memory, context switches and load from Linux's /proc as text and picks out the
 * needed fields. A file that cannot be opened reads as empty, so its figure falls back to zero or
 * an empty string instead of an error. CPU time, switches and core ticks are running totals:
 * callers take two readings and compare them, as BusiestCore does with two results of CoreTicks.
 */
#include "ProcessFigures.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>

namespace Wavoret::Bench {

namespace {

QString ProcFolder(long long pid)
{
    return pid == 0 ? QStringLiteral("/proc/self") : QStringLiteral("/proc/%1").arg(pid);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// user + system seconds of a /proc stat line
double StatCpuSeconds(const QByteArray &stat)
{
    // after the command name in parentheses: field 3 (state) onwards; utime and stime are 14 and 15
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The last parenthesis is used because a command name may itself contain parentheses or
    // spaces. fields[0] is field 3, so 14 and 15 are at 11 and 12. With 100 ticks a second, 250 +
    // 50 ticks make 3 s.
    return fields.size() > 12 ? double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK))
                              : 0;
}

} // namespace

double ProcessFigures::CpuSeconds(long long pid)
{
    return StatCpuSeconds(ReadAll(ProcFolder(pid) + QStringLiteral("/stat")));
}

std::map<long long, double> ProcessFigures::ThreadCpuSeconds()
{
    std::map<long long, double> threads;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A thread that ends between the listing and this read gets 0.
        threads[tid.toLongLong()] = StatCpuSeconds(ReadAll(tasks + QLatin1Char('/') + tid + QStringLiteral("/stat")));
    }
    return threads;
}

QString ProcessFigures::ThreadName(long long tid)
{
    return QString::fromUtf8(ReadAll(QStringLiteral("/proc/self/task/%1/comm").arg(tid)).trimmed());
}

ProcessFigures::Memory ProcessFigures::MemoryOf(long long pid)
{
    Memory memory;
    for (const QByteArray &line : ReadAll(ProcFolder(pid) + QStringLiteral("/smaps_rollup")).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) {
            continue;
        }
        const QByteArray key = line.left(colon);
        // "Rss:    1234 kB" gives 1234. The heading line of the file may hold a colon too, but its
        // key matches none of the names below.
        const long long kib = line.mid(colon + 1).trimmed().split(' ').first().toLongLong();
        if (key == "Rss") {
            memory.residentKib = kib;
        } else if (key == "Pss") {
            memory.proportionalKib = kib;
        } else if (key == "Private_Clean" || key == "Private_Dirty") {
            // Unique memory is the sum of two lines, hence the addition.
            memory.uniqueKib += kib;
        }
    }
    return memory;
}

long long ProcessFigures::ContextSwitches(long long pid)
{
    long long switches = 0;
    // Summed over the threads, since the status file of the process itself counts its main thread
    // only.
    const QString tasks = ProcFolder(pid) + QStringLiteral("/task");
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray &line : ReadAll(tasks + QLatin1Char('/') + tid + QStringLiteral("/status")).split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:")) {
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
        }
    }
    return switches;
}

QString ProcessFigures::LoadAverage()
{
    const QList<QByteArray> fields = ReadAll(QStringLiteral("/proc/loadavg")).split(' ');
    return fields.size() >= 3 ? QString::fromLatin1(fields[0] + ' ' + fields[1] + ' ' + fields[2]) : QString();
}

std::vector<std::pair<long long, long long>> ProcessFigures::CoreTicks()
{
    std::vector<std::pair<long long, long long>> cores;
    for (const QByteArray &line : ReadAll(QStringLiteral("/proc/stat")).split('\n')) {
        // "cpuN user nice system idle iowait irq softirq steal ..."; the line "cpu " is the sum
        if (!line.startsWith("cpu") || line.startsWith("cpu ")) {
            continue;
        }
        const QList<QByteArray> fields = line.simplified().split(' ');
        long long total = 0;
        // Stops at steal, the eighth figure: the guest times after it are already contained in
        // user and nice and would count twice.
        for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
            total += fields[i].toLongLong();
        }
        // Waiting for I/O counts as idle. Each pair is busy ticks, then total ticks.
        const long long idle = fields.value(4).toLongLong() + fields.value(5).toLongLong();
        cores.emplace_back(total - idle, total);
    }
    return cores;
}

// Cores are matched by position. From (100, 1000) to (150, 1100) a core was busy 50 of 100 ticks,
// so 0.5. A core without new ticks is passed over, which avoids dividing by zero.
double ProcessFigures::BusiestCore(const std::vector<std::pair<long long, long long>> &before,
                                   const std::vector<std::pair<long long, long long>> &after)
{
    double busiest = 0;
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        const long long total = after[i].second - before[i].second;
        if (total > 0) {
            busiest = std::max(busiest, double(after[i].first - before[i].first) / double(total));
        }
    }
    return busiest;
}

} // namespace Wavoret::Bench
