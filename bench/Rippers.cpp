/*
 * Runs one child process per address and sums or averages the figures of those still running.
 * Start fills the process list, Mark stores each process's CPU time and context switches under its
 * id, and the two sums since the mark subtract those from fresh readings. Stop empties the list,
 * so the figures per process have to be read before it, while the file sizes come from the folder
 * alone and can be read afterwards.
 */
#include "Rippers.h"

#include "ProcessFigures.h"

#include <QDirIterator>

namespace Wavoret::Bench {

void Rippers::Start(const QStringList &urls)
{
    // The index names the output folder, so an address listed twice still gets two separate
    // recordings.
    for (qsizetype i = 0; i < urls.size(); ++i) {
        auto ripper = std::make_unique<QProcess>();
        ripper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ripper->setStandardOutputFile(QProcess::nullDevice());
        // -a stream -A: the whole stream into stream.mp3 (or .aac), no file per song
        ripper->start(QStringLiteral("streamripper"),
                      {urls[i], QStringLiteral("-d"), QStringLiteral("%1/%2").arg(folder).arg(i), QStringLiteral("-s"),
                       QStringLiteral("-a"), QStringLiteral("stream"), QStringLiteral("-A"), QStringLiteral("--quiet")});
        processes.push_back(std::move(ripper));
    }
}

void Rippers::Mark()
{
    for (const auto &ripper : processes) {
        cpuAtMark[ripper->processId()] = ProcessFigures::CpuSeconds(ripper->processId());
        switchesAtMark[ripper->processId()] = ProcessFigures::ContextSwitches(ripper->processId());
    }
}

double Rippers::CpuSecondsSinceMark() const
{
    double total = 0;
    for (const auto &ripper : processes) {
        // A process that has ended leaves the sum with all it used, and one without a mark has no
        // base to subtract.
        if (ripper->state() == QProcess::Running && cpuAtMark.count(ripper->processId())) {
            total += ProcessFigures::CpuSeconds(ripper->processId()) - cpuAtMark.at(ripper->processId());
        }
    }
    return total;
}

long long Rippers::ContextSwitchesSinceMark() const
{
    long long total = 0;
    for (const auto &ripper : processes) {
        if (ripper->state() == QProcess::Running && switchesAtMark.count(ripper->processId())) {
            total += ProcessFigures::ContextSwitches(ripper->processId()) - switchesAtMark.at(ripper->processId());
        }
    }
    return total;
}

int Rippers::Running() const
{
    int running = 0;
    for (const auto &ripper : processes) {
        running += ripper->state() == QProcess::Running ? 1 : 0;
    }
    return running;
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
double Rippers::Average(long long (*figure)(long long pid)) const
{
    double total = 0;
    int counted = 0;
    for (const auto &ripper : processes) {
        if (ripper->state() == QProcess::Running) {
            total += double(figure(ripper->processId()));
            ++counted;
        }
    }
    // With nothing running the average is 0 instead of a division by zero.
    return counted ? total / counted : 0.0;
}

double Rippers::ResidentKib() const
{
    return Average([](long long pid) { return ProcessFigures::MemoryOf(pid).residentKib; });
}

double Rippers::ProportionalKib() const
{
    return Average([](long long pid) { return ProcessFigures::MemoryOf(pid).proportionalKib; });
}

double Rippers::UniqueKib() const
{
    return Average([](long long pid) { return ProcessFigures::MemoryOf(pid).uniqueKib; });
}

void Rippers::Stop()
{
    // All are asked to end before the first wait, so they shut down side by side.
    for (const auto &ripper : processes) {
        ripper->terminate();
    }
    for (const auto &ripper : processes) {
        if (!ripper->waitForFinished(3000)) {
            ripper->kill();
            ripper->waitForFinished(1000);
        }
    }
    processes.clear();
}

qint64 Rippers::FileBytes() const
{
    qint64 total = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        total += file.suffix() == QLatin1String("cue") ? 0 : file.size();
    }
    return total;
}

} // namespace Wavoret::Bench
