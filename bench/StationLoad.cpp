// Many station streams at once, read from the stand-in on loopback at their real rates: the engine's
// CPU time per stream-second, its resident memory per stream and the bytes lost (bytes read against
// the bytes the stand-in served), side by side with streamripper recording the same stations in the
// same run. Run through bench/station-load.sh, which starts the stand-in.
//
// Each stream is recorded into its ring by a RecorderModule, as the station controller does; with
// --read-only the recorder channel's packs are only taken and dropped.
//
// Options: --streams N (200), --seconds S (60), --no-streamripper, --read-only.

#include "engine/reader/ReaderModule.h"
#include "engine/recorder/RecorderModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;

namespace {

struct Options {
    int streams = 200;
    int seconds = 60;
    bool streamripper = true;
    bool record = true;
};

// Takes what the service would be told; keeps the stand-in's number of the connection.
class LoadReports : public IStreamReports {
public:
    explicit LoadReports(QString mirror) : mirror(std::move(mirror)) {}
    int connection = -1;

    QCoro::Task<std::shared_ptr<Wavoret::Types::Requests::StreamMirrors>> GetStreamMirrors(QString, QString,
                                                                                            QString) override
    {
        auto answer = std::make_shared<Wavoret::Types::Requests::StreamMirrors>();
        auto list = Wavoret::Model::NewList<QString>();
        list->append(mirror);
        answer->set_mirrors(list);
        answer->set_name(QStringLiteral("Load"));
        co_return answer;
    }
    QCoro::Task<QString> ConnectionSucceeded(QString, QString, QString, QString, QString, QString icyHeaders) override
    {
        static const QRegularExpression number(QStringLiteral("stand-in connection (\\d+)"));
        const auto match = number.match(icyHeaders);
        connection = match.hasMatch() ? match.captured(1).toInt() : -1;
        co_return QString();
    }
    QCoro::Task<QString> ConnectionFailed(QString, QString, QString, QString, QString) override { co_return QString(); }
    QCoro::Task<QString> ConnectionEnded(QString, QString, QString, QString, QString) override { co_return QString(); }
    QCoro::Task<QString> TagsChanged(QString, QString, QString, QString, QString, QString, QString, QString) override
    {
        co_return QString();
    }

private:
    QString mirror;
};

struct Station {
    QString uid;
    QString url;
    QString display;
};

struct Reading {
    std::shared_ptr<LoadReports> reports;
    std::unique_ptr<ReaderModule> reader;
    std::unique_ptr<Streaming::StreamInfoBox> box;
    std::unique_ptr<StateModule> state;
    std::unique_ptr<RecorderModule> recorder;
    bool failed = false;
};

// Records the stream into its ring as the station controller does: false when the recorder refuses.
QCoro::Task<bool> StartRecording(Reading &reading, QString uid)
{
    ReaderModule &reader = *reading.reader;
    reading.box = std::make_unique<Streaming::StreamInfoBox>(
        QStringLiteral("load"), QStringLiteral("server"), uid, QUuid::createUuid().toString(QUuid::WithoutBraces),
        reader.StreamFileExtensionType(), static_cast<std::int32_t>(reader.IcyMetaint()), reader.Id3BitRate(), 30,
        reader.IcyStationName(), QString());
    reading.state = std::make_unique<StateModule>();
    reading.recorder =
        std::make_unique<RecorderModule>(reading.box.get(), reader.RecorderChannel(), reading.state.get());
    co_await reading.recorder->StartRecorderModule();
    co_return reading.recorder->Status() == Wavoret::Common::RecorderState::STARTED;
}

// Takes the recorder channel's packs and drops them.
void DropPacks(DataChannel *channel)
{
    auto pack = std::make_shared<QByteArray>();
    QObject::connect(channel, &DataChannel::OnChannelIsFilled, channel, [channel, pack] {
        channel->GetBytesFromChannel(*pack, false);
        channel->NotifyCleared();
    }, Qt::DirectConnection);
    channel->StartStreamChannel();
}

// Plain pointers only: no temporary with a destructor may stand inside a co_await expression.
QCoro::Task<QByteArray> Control(QNetworkAccessManager &manager, const char *method, const char *path,
                                const char *body = "")
{
    QNetworkRequest request(QUrl(qEnvironmentVariable("WAVORET_STANDIN_CONTROL") + QLatin1String(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    co_await reply;
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    co_return answer;
}

// The stations with a mirror that plays at once (no redirect, no fault), by the stand-in's list.
std::vector<Station> PlayableStations(const QByteArray &json)
{
    const QString live = QStringLiteral("http://%1/live/").arg(qEnvironmentVariable("WAVORET_STANDIN_ICY"));
    std::vector<Station> stations;
    for (const auto &value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject station = value.toObject();
        for (const auto &mirror : station.value(QStringLiteral("mirrors")).toArray()) {
            if (mirror.toString().startsWith(live)) {
                stations.push_back({station.value(QStringLiteral("streamUID")).toString(), mirror.toString(),
                                    station.value(QStringLiteral("format")).toString().toUpper()});
            }
        }
    }
    return stations;
}

// The streamripper processes, stopped on every way out.
struct Rippers {
    std::vector<std::unique_ptr<QProcess>> processes;
    Rippers() = default;
    Rippers(const Rippers &) = delete;
    Rippers &operator=(const Rippers &) = delete;
    ~Rippers()
    {
        for (const auto &ripper : processes) {
            ripper->terminate();
        }
        for (const auto &ripper : processes) {
            if (!ripper->waitForFinished(3000)) {
                ripper->kill();
                ripper->waitForFinished(1000);
            }
        }
    }
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// user + system seconds of a process, from /proc/PID/stat
double ProcessCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // fields[0] is the state (field 3): utime and stime are fields 14 and 15
    return fields.size() > 12 ? double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK))
                              : 0;
}

// A "Key:   123 kB" line of a /proc file, in KiB.
qint64 ProcKib(const QString &path, const QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

qint64 TreeBytes(const QString &folder)
{
    qint64 total = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        total += files.nextFileInfo().size();
    }
    return total;
}

QCoro::Task<int> Run(Options options)
{
    QNetworkAccessManager manager;
    co_await Control(manager, "POST", "/pacing", R"({"mode":"realtime"})");
    const QByteArray stationList = co_await Control(manager, "GET", "/stations");
    const std::vector<Station> stations = PlayableStations(stationList);
    if (stations.empty()) {
        std::fprintf(stderr, "station-load: the stand-in lists no playable station\n");
        co_return 1;
    }

    QTemporaryDir work;
    // The rings go to the music folder of a home of our own.
    const QString home = work.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    qunsetenv("XDG_MUSIC_DIR");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    Rippers rippersRun;
    std::vector<std::unique_ptr<QProcess>> &rippers = rippersRun.processes;
    if (options.streamripper) {
        for (int i = 0; i < options.streams; ++i) {
            const Station &station = stations[size_t(i) % stations.size()];
            auto ripper = std::make_unique<QProcess>();
            ripper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            ripper->setStandardOutputFile(QProcess::nullDevice());
            const QString folder = work.filePath(QStringLiteral("rips/%1").arg(i));
            ripper->start(QStringLiteral("streamripper"), {station.url, QStringLiteral("-d"), folder,
                                                           QStringLiteral("-s"), QStringLiteral("--quiet")});
            rippers.push_back(std::move(ripper));
        }
    }

    const qint64 rssBefore = ProcKib(QStringLiteral("/proc/self/status"), "VmRSS:");
    std::vector<Reading> readings(size_t(options.streams));
    for (int i = 0; i < options.streams; ++i) {
        const Station &station = stations[size_t(i) % stations.size()];
        Reading &reading = readings[size_t(i)];
        reading.reports = std::make_shared<LoadReports>(station.url);
        reading.reader = std::make_unique<ReaderModule>(QStringLiteral("load"), QStringLiteral("server"), station.uid,
                                                        station.display, std::make_shared<Wavoret::Common::AsyncLock>(),
                                                        reading.reports);
        ReaderModule *reader = reading.reader.get();
        if (!co_await reader->StartConnectionToTheStation()) {
            std::fprintf(stderr, "station-load: stream %d (%s) did not start\n", i, qPrintable(station.uid));
            co_return 1;
        }
        QObject::connect(reader, &ReaderModule::OnStreamReadingFailed, reader, [&reading] { reading.failed = true; });
        if (!options.record) {
            DropPacks(reader->RecorderChannel());
        } else if (!co_await StartRecording(reading, station.uid)) {
            std::fprintf(stderr, "station-load: stream %d (%s) is not recorded\n", i, qPrintable(station.uid));
            co_return 1;
        }
    }
    co_await QCoro::sleepFor(std::chrono::seconds(2));

    std::map<qint64, double> ripperCpu0;
    for (const auto &ripper : rippers) {
        ripperCpu0[ripper->processId()] = ProcessCpuSeconds(ripper->processId());
    }
    const double cpu0 = CpuSeconds();
    co_await QCoro::sleepFor(std::chrono::seconds(options.seconds));
    const double cpu1 = CpuSeconds();
    const qint64 rssAfter = ProcKib(QStringLiteral("/proc/self/status"), "VmRSS:");
    double ripperCpu = 0;
    qint64 ripperRss = 0;
    qint64 ripperPss = 0;
    int rippersRunning = 0;
    for (const auto &ripper : rippers) {
        const qint64 pid = ripper->processId();
        if (ripper->state() != QProcess::Running) {
            continue;
        }
        ++rippersRunning;
        ripperCpu += ProcessCpuSeconds(pid) - ripperCpu0[pid];
        ripperRss += ProcKib(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:");
        ripperPss += ProcKib(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
    }

    // Nothing more is sent; what was sent arrives; then every whole pack served must have been read.
    co_await Control(manager, "POST", "/pacing", R"({"mode":"paused"})");
    co_await QCoro::sleepFor(std::chrono::seconds(2));
    std::map<int, QJsonObject> connections;
    const QByteArray connectionList = co_await Control(manager, "GET", "/connections");
    for (const auto &value : QJsonDocument::fromJson(connectionList).array()) {
        connections[value.toObject().value(QStringLiteral("id")).toInt()] = value.toObject();
    }
    qint64 served = 0;
    qint64 read = 0;
    qint64 lost = 0;
    qint64 unfinished = 0;
    int failed = 0;
    for (const Reading &reading : readings) {
        const QJsonObject connection = connections[reading.reports->connection];
        const qint64 servedBytes = connection.value(QStringLiteral("served")).toInteger();
        const qint64 metaint = qMax<qint64>(1, connection.value(QStringLiteral("metaint")).toInteger());
        const qint64 readBytes = qint64(reading.reader->ReadBytesFromStream());
        served += servedBytes;
        read += readBytes;
        // The pack under way when the stand-in paused cannot be read whole; it is not lost.
        unfinished += servedBytes % metaint;
        lost += qAbs(servedBytes - servedBytes % metaint - readBytes);  // short or long: either is a fault
        failed += reading.failed || connection.isEmpty() ? 1 : 0;
    }
    const qint64 ripped = TreeBytes(work.filePath(QStringLiteral("rips")));
    const qint64 ringBytes = TreeBytes(home);
    for (Reading &reading : readings) {
        if (reading.recorder) {
            co_await reading.recorder->StopRecorderModule();
        }
        co_await reading.reader->Destroy();
    }
    co_await Control(manager, "POST", "/pacing", R"({"mode":"realtime"})");

    const double streamSeconds = double(options.streams) * options.seconds;
    std::printf("%d streams over %zu station mirrors, %d s at their real rates\n", options.streams, stations.size(),
                options.seconds);
    std::printf("%-34s %18s %18s\n", "", options.record ? "wavoret recorder" : "wavoret reader", "streamripper");
    std::printf("%-34s %18d %18d\n", "streams running at the end", options.streams - failed, rippersRunning);
    std::printf("%-34s %18.1f %18.1f\n", "CPU us per stream-second", (cpu1 - cpu0) / streamSeconds * 1e6,
                rippersRunning ? ripperCpu / (double(rippersRunning) * options.seconds) * 1e6 : 0.0);
    std::printf("%-34s %18.1f %18.1f\n", "CPU % of one core, all streams", (cpu1 - cpu0) / options.seconds * 100,
                ripperCpu / options.seconds * 100);
    std::printf("%-34s %18.1f %18.1f\n", "resident KiB per stream", double(rssAfter - rssBefore) / options.streams,
                rippersRunning ? double(ripperRss) / rippersRunning : 0.0);
    std::printf("%-34s %18s %18.1f\n", "proportional KiB per stream", "-",
                rippersRunning ? double(ripperPss) / rippersRunning : 0.0);
    std::printf("%-34s %18lld %18s\n", "bytes read", static_cast<long long>(read), "-");
    std::printf("%-34s %18lld %18lld\n", "bytes in files", static_cast<long long>(ringBytes),
                static_cast<long long>(ripped));
    std::printf("%-34s %18lld\n", "bytes served (audio)", static_cast<long long>(served));
    std::printf("%-34s %18lld\n", "bytes of packs under way at pause", static_cast<long long>(unfinished));
    std::printf("%-34s %18lld\n", "bytes lost", static_cast<long long>(lost));
    std::printf("(reader process: %lld KiB resident before the readers, %lld KiB after)\n",
                static_cast<long long>(rssBefore), static_cast<long long>(rssAfter));
    co_return lost == 0 && failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--streams") && i + 1 < arguments.size()) {
            options.streams = arguments[++i].toInt();
        } else if (argument == QLatin1String("--seconds") && i + 1 < arguments.size()) {
            options.seconds = arguments[++i].toInt();
        } else if (argument == QLatin1String("--no-streamripper")) {
            options.streamripper = false;
        } else if (argument == QLatin1String("--read-only")) {
            options.record = false;
        } else {
            std::fprintf(stderr, "usage: %s [--streams N] [--seconds S] [--no-streamripper] [--read-only]\n", argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty() || options.streams <= 0 || options.seconds <= 0) {
        std::fprintf(stderr, "station-load: run through bench/station-load.sh (needs the stand-in)\n");
        return 2;
    }
    return QCoro::waitFor(Run(options));
}
