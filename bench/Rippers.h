#pragma once
// streamripper processes recording stations for the load harness, each the whole stream into one
// file of its own folder, as the engine's ring does: started together, measured, stopped on every
// way out.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace Wavoret::Bench {

class Rippers {
public:
    explicit Rippers(QString folder) : folder(std::move(folder)) {}
    Rippers(const Rippers &) = delete;
    Rippers &operator=(const Rippers &) = delete;
    ~Rippers() { Stop(); }

    void Start(const QStringList &urls);
    // Marks the start of the measured time.
    void Mark();
    // Of the processes still running since Mark().
    double CpuSecondsSinceMark() const;
    long long ContextSwitchesSinceMark() const;
    int Running() const;
    // Per running process, on average.
    double ResidentKib() const;
    double ProportionalKib() const;
    double UniqueKib() const;
    // Terminates them and waits: streamripper writes what it holds as it ends.
    void Stop();
    // Audio bytes in their files (the cue sheets left out).
    qint64 FileBytes() const;

private:
    double Average(long long (*figure)(long long pid)) const;

    QString folder;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::map<qint64, double> cpuAtMark;
    std::map<qint64, long long> switchesAtMark;
};

} // namespace Wavoret::Bench
