// Many station streams at once at their real rates, recorded by the engine, by streamripper, or by
// both side by side in the same run: CPU time per stream-second, memory per stream, the busiest
// thread and core, and the bytes each side wrote against the bytes it was served. The stations are
// the stand-in's (WAVORET_STANDIN_CONTROL) or one mount of an icecast2 fed by ffmpeg
// (WAVORET_ICECAST_STREAM). Run through bench/station-load.sh, which starts the server and repeats
// the runs.
//
// Each stream is recorded into its ring by a RecorderModule, as the station controller does; with
// --read-only the recorder channel's packs are only taken and dropped. streamripper records each
// stream whole into one file.
//
// Options: --streams N (200), --seconds S (60), --side wavoret|streamripper|both (both), --read-only.
// Prints a table and one line "RESULT {json}" for the script.

#include "ProcessFigures.h"
#include "Rippers.h"

#include "engine/reader/ReaderModule.h"
#include "engine/recorder/RecorderModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using Wavoret::Bench::ProcessFigures;
using Wavoret::Bench::Rippers;

namespace {

// The most stream starts that may be under way at the same time; Run waits for an older one before
// it goes beyond this.
constexpr size_t CONNECTING_AT_ONCE = 50;

// The defaults measure both sides with recording on. The record flag changes only our side;
// streamripper writes its files either way.
struct Options {
    int streams = 200;
    int seconds = 60;
    bool wavoret = true;
    bool streamripper = true;
    bool record = true;
};

// Takes what the service would be told; keeps the stand-in's number of the connection.
class LoadReports : public IStreamReports {
public:
    explicit LoadReports(QString mirror) : mirror(std::move(mirror)) {}
    int connection = -1;

    // Answers with the one address given at construction, so the reader connects to the mirror the
    // harness chose for this stream.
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

// One playable mirror with the id of its station; a station with two such mirrors gives two
// entries with the same uid.
struct Station {
    QString uid;
    QString url;
    QString display;
};

// Everything that belongs to one recorded stream. Members are destroyed from the last to the
// first, so the recorder goes before the state, the box and the reader whose pointers it was
// given.
struct Reading {
    std::shared_ptr<LoadReports> reports;
    std::unique_ptr<ReaderModule> reader;
    std::unique_ptr<Streaming::StreamInfoBox> box;
    std::unique_ptr<StateModule> state;
    std::unique_ptr<RecorderModule> recorder;
    bool started = false;
    // Set by the reader's failure signal after a good start; a stream that never started has
    // started false instead.
    bool failed = false;
};

// Records the stream into its ring as the station controller does: false when the recorder refuses.
QCoro::Task<bool> StartRecording(Reading &reading, QString uid)
{
    ReaderModule &reader = *reading.reader;
    // The reader has to be connected by now, as the file extension, metadata interval, bit rate
    // and station name are asked from it. The 30 is the ring's length in minutes.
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
    // One buffer is shared by all calls of the handler and lives as long as the connection that
    // holds it.
    auto pack = std::make_shared<QByteArray>();
    // The direct connection runs the handler at once in the thread that emits the signal, without
    // a detour through an event loop.
    QObject::connect(channel, &DataChannel::OnChannelIsFilled, channel, [channel, pack] {
        channel->GetBytesFromChannel(*pack, false);
        channel->NotifyCleared();
    }, Qt::DirectConnection);
    // Started only after the handler is connected, so that the first pack already finds it.
    channel->StartStreamChannel();
}

// Connects and starts recording (or dropping) the stream; sets started when both went well.
QCoro::Task<> StartStream(Reading &reading, Station station, bool record)
{
    // The coroutine keeps its own copy of the station but only a reference to the reading, which
    // therefore must stay where it is until this is done.
    reading.reports = std::make_shared<LoadReports>(station.url);
    reading.reader = std::make_unique<ReaderModule>(QStringLiteral("load"), QStringLiteral("server"), station.uid,
                                                    station.display, std::make_shared<Wavoret::Common::AsyncLock>(),
                                                    reading.reports);
    ReaderModule *reader = reading.reader.get();
    // A stream that cannot connect is reported and left with started false; Run counts it and goes
    // on with the others.
    if (!co_await reader->StartConnectionToTheStation()) {
        std::fprintf(stderr, "station-load: a stream of %s did not start\n", qPrintable(station.uid));
        co_return;
    }
    // The handler refers to the reading itself, so the list of readings must not move. With the
    // reader as context, the connection ends when the reader is destroyed.
    QObject::connect(reader, &ReaderModule::OnStreamReadingFailed, reader, [&reading] { reading.failed = true; });
    if (!record) {
        DropPacks(reader->RecorderChannel());
    } else if (!co_await StartRecording(reading, station.uid)) {
        std::fprintf(stderr, "station-load: a stream of %s is not recorded\n", qPrintable(station.uid));
        co_return;
    }
    reading.started = true;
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
    // Qt leaves the reply to the caller. It is deleted later from the event loop, after its bytes
    // have been copied out.
    reply->deleteLater();
    co_return answer;
}

// The stations with a mirror that plays at once (no redirect, no fault), by the stand-in's list.
std::vector<Station> PlayableStations(const QByteArray &json)
{
    const QString live = QStringLiteral("http://%1/live/").arg(qEnvironmentVariable("WAVORET_STANDIN_ICY"));
    std::vector<Station> stations;
    // An answer that is not a JSON array yields no entries, so the result is empty and Run stops
    // with its message.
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

// Keyed by the number that LoadReports reads from the headers, so a stream's own connection can be
// looked up directly.
std::map<int, QJsonObject> ConnectionsById(const QByteArray &json)
{
    std::map<int, QJsonObject> connections;
    for (const auto &value : QJsonDocument::fromJson(json).array()) {
        connections[value.toObject().value(QStringLiteral("id")).toInt()] = value.toObject();
    }
    return connections;
}

// Served audio bytes of a connection up to its last whole pack: the pack under way when the
// stand-in paused cannot be read whole, by either side.
qint64 WholePacksServed(const QJsonObject &connection)
{
    const qint64 served = connection.value(QStringLiteral("served")).toInteger();
    // A connection without metadata gives 0 here; raised to 1, it avoids a remainder by zero and
    // counts all bytes. With 100000 bytes served and an interval of 16000, the remainder 4000 is
    // cut off and 96000 stay.
    const qint64 metaint = qMax<qint64>(1, connection.value(QStringLiteral("metaint")).toInteger());
    return served - served % metaint;
}

// Counts every file below the folder whatever its suffix, so the total equals the rings only while
// nothing else is written there.
qint64 TreeBytes(const QString &folder)
{
    qint64 total = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        total += files.nextFileInfo().size();
    }
    return total;
}

// The thread that used the most CPU between two readings, and its share of one core.
std::pair<QString, double> BusiestThread(const std::map<long long, double> &before,
                                         const std::map<long long, double> &after, double seconds)
{
    std::pair<QString, double> busiest{QString(), 0.0};
    for (const auto &[tid, cpu] : after) {
        // A thread born after the first reading counts from zero, and one that ended before the
        // second is not looked at. Going from 1.5 s to 4.5 s of CPU in 60 s is a share of 0.05.
        const double used = cpu - (before.count(tid) ? before.at(tid) : 0.0);
        if (used / seconds > busiest.second) {
            busiest = {ProcessFigures::ThreadName(tid), used / seconds};
        }
    }
    return busiest;
}

// Both values go through the same format, which has to take exactly one double; that is why counts
// are passed as doubles and printed without decimals.
void Row(const char *name, double ours, double theirs, const char *format = "%18.1f")
{
    std::printf("%-40s ", name);
    std::printf(format, ours);
    std::printf(" ");
    std::printf(format, theirs);
    std::printf("\n");
}

QCoro::Task<int> Run(Options options)
{
    const bool standin = !qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty();
    QNetworkAccessManager manager;
    std::vector<Station> stations;
    std::set<int> earlierConnections;
    if (standin) {
        co_await Control(manager, "POST", "/pacing", R"({"mode":"realtime"})");
        stations = PlayableStations(co_await Control(manager, "GET", "/stations"));
        // Remembers the connections that exist before this run, so that they are not taken for
        // streamripper's when its served bytes are added up.
        for (const auto &[id, connection] : ConnectionsById(co_await Control(manager, "GET", "/connections"))) {
            earlierConnections.insert(id);
        }
    } else {
        stations.push_back({QStringLiteral("icecast"), qEnvironmentVariable("WAVORET_ICECAST_STREAM"),
                            QStringLiteral("MP3")});
    }
    if (stations.empty()) {
        std::fprintf(stderr, "station-load: the stand-in lists no playable station\n");
        co_return 1;
    }
    const QString loadBefore = ProcessFigures::LoadAverage();

    QTemporaryDir work;
    // The rings go to the music folder of a home of our own.
    const QString home = work.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    // These variables could point outside the temporary home. They are removed before the first
    // recorder starts, so that the rings end up where TreeBytes counts them.
    qunsetenv("XDG_MUSIC_DIR");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    // Declared after the temporary folder and so destroyed before it: the processes are stopped
    // before their files are removed.
    Rippers rippers(work.filePath(QStringLiteral("rips")));
    if (options.streamripper) {
        QStringList urls;
        for (int i = 0; i < options.streams; ++i) {
            // With three stations, streams 0 to 4 take stations 0, 1, 2, 0, 1. Our side picks by
            // the same rule below, so both sides load the same mirrors equally.
            urls << stations[size_t(i) % stations.size()].url;
        }
        rippers.Start(urls);
    }

    // Read before the first reader exists, so the later growth is that of our own streams.
    const ProcessFigures::Memory memoryBefore = ProcessFigures::MemoryOf();
    // Sized once and never grown, since the starting coroutines and the failure handlers hold
    // references to its elements. Without our side it is empty and the loops over it do nothing.
    std::vector<Reading> readings(options.wavoret ? size_t(options.streams) : 0);
    // Up to CONNECTING_AT_ONCE start together, as a busy server sees listeners come.
    std::vector<QCoro::Task<>> starts;
    for (size_t i = 0; i < readings.size(); ++i) {
        // The task begins to run at this call and goes on while others are started; awaiting it
        // only waits for its end.
        starts.push_back(StartStream(readings[i], stations[i % stations.size()], options.record));
        if (starts.size() >= CONNECTING_AT_ONCE) {
            // The wait slides along: with 50 tasks in the list it waits for number 0, with 51 for
            // number 1.
            co_await starts[starts.size() - CONNECTING_AT_ONCE];
        }
    }
    // The first task not awaited in the loop above. For 200 streams the loop ended with number
    // 150, so this is 151; for 30 streams it awaited none and this is 0.
    const size_t awaited = starts.size() >= CONNECTING_AT_ONCE ? starts.size() - CONNECTING_AT_ONCE + 1 : 0;
    for (size_t i = awaited; i < starts.size(); ++i) {
        co_await starts[i];
    }
    const auto notStarted = std::count_if(readings.begin(), readings.end(), [](const Reading &r) { return !r.started; });
    // Lets the burst of connecting settle, so that its cost stays out of the measured time.
    co_await QCoro::sleepFor(std::chrono::seconds(2));

    rippers.Mark();
    const auto threads0 = ProcessFigures::ThreadCpuSeconds();
    const auto cores0 = ProcessFigures::CoreTicks();
    // Our own CPU time is read last before the sleep and first after it, which keeps the cost of
    // gathering the other figures out of it.
    const double cpu0 = ProcessFigures::CpuSeconds();
    const long long switches0 = ProcessFigures::ContextSwitches();
    co_await QCoro::sleepFor(std::chrono::seconds(options.seconds));
    const double cpu = ProcessFigures::CpuSeconds() - cpu0;
    const long long switches = ProcessFigures::ContextSwitches() - switches0;
    const double ripperCpu = rippers.CpuSecondsSinceMark();
    const long long ripperSwitches = rippers.ContextSwitchesSinceMark();
    const auto threads1 = ProcessFigures::ThreadCpuSeconds();
    const double busiestCore = ProcessFigures::BusiestCore(cores0, ProcessFigures::CoreTicks());
    const ProcessFigures::Memory memoryAfter = ProcessFigures::MemoryOf();
    // The counts and memory figures of streamripper need live processes, so they are taken before
    // Stop.
    const int rippersRunning = rippers.Running();
    const double ripperRss = rippers.ResidentKib();
    const double ripperPss = rippers.ProportionalKib();
    const double ripperUss = rippers.UniqueKib();
    const auto [busiestThread, busiestThreadShare] = BusiestThread(threads0, threads1, options.seconds);
    // On Linux the main thread's id equals the process id, which finds its entry in both readings.
    const double mainThread = (threads1.count(getpid()) ? threads1.at(getpid()) - threads0.at(getpid()) : 0.0)
        / options.seconds;
    const QString loadAfter = ProcessFigures::LoadAverage();

    // From the stand-in: nothing more is sent; what was sent arrives; then every whole pack served
    // must be in the files.
    std::map<int, QJsonObject> connections;
    if (standin) {
        co_await Control(manager, "POST", "/pacing", R"({"mode":"paused"})");
        co_await QCoro::sleepFor(std::chrono::seconds(2));
        connections = ConnectionsById(co_await Control(manager, "GET", "/connections"));
    }
    // Two distances go into the lost bytes: from the server to the reader for each stream, and
    // from the readers to the ring files over all streams.
    qint64 read = 0;
    qint64 served = 0;
    qint64 lost = 0;
    int failed = 0;
    std::set<int> ours;
    for (const Reading &reading : readings) {
        // Done before the check below, so that the connection of a stream that failed to start is
        // not counted as streamripper's.
        ours.insert(reading.reports->connection);
        if (!reading.started) {
            continue;
        }
        const qint64 readBytes = qint64(reading.reader->ReadBytesFromStream());
        read += readBytes;
        if (standin) {
            const auto connection = connections.find(reading.reports->connection);
            failed += reading.failed || connection == connections.end() ? 1 : 0;
            // A connection missing from the list counts as zero bytes served, so everything the
            // reader took shows up as a difference.
            const qint64 servedBytes = connection == connections.end() ? 0 : WholePacksServed(connection->second);
            served += servedBytes;
            lost += qAbs(servedBytes - readBytes);  // short or long: either is a fault
        } else {
            failed += reading.failed ? 1 : 0;
        }
    }
    const qint64 ringBytes = TreeBytes(home);
    // Read but not in the ring: lost as well.
    lost += options.record ? qAbs(read - ringBytes) : 0;
    // Has to come before the files are counted, as the processes write their last bytes while
    // ending.
    rippers.Stop();
    const qint64 ripped = rippers.FileBytes();
    qint64 rippersServed = 0;
    for (const auto &[id, connection] : connections) {
        if (!earlierConnections.count(id) && !ours.count(id)) {
            rippersServed += WholePacksServed(connection);
        }
    }
    for (Reading &reading : readings) {
        // There is no recorder when packs are only dropped or the connection failed. Where there
        // is one, it is stopped before the reader whose channel it uses.
        if (reading.recorder) {
            co_await reading.recorder->StopRecorderModule();
        }
        co_await reading.reader->Destroy();
    }
    if (standin) {
        co_await Control(manager, "POST", "/pacing", R"({"mode":"realtime"})");
    }

    // A stream that did not start was skipped in the loop that counts failures, so none is
    // subtracted twice.
    const int running = options.wavoret ? options.streams - int(notStarted) - failed : 0;
    const double streamSeconds = double(options.streams) * options.seconds;
    // Microseconds of CPU for one second of one stream: 6 s of CPU for 200 streams over 60 s is 6
    // / 12000, or 500.
    const double ourCpu = options.wavoret ? cpu / streamSeconds * 1e6 : 0.0;
    // Divides by the processes still running, because the CPU sum also holds only those; with none
    // left the figure is 0.
    const double theirCpu = rippersRunning ? ripperCpu / (double(rippersRunning) * options.seconds) * 1e6 : 0.0;
    const double ourSwitches = options.wavoret ? double(switches) / streamSeconds : 0.0;
    const double theirSwitches = rippersRunning ? double(ripperSwitches) / (double(rippersRunning) * options.seconds)
                                                : 0.0;
    const double added = options.wavoret ? double(memoryAfter.residentKib - memoryBefore.residentKib) / options.streams
                                         : 0.0;
    // A factor of 0 blanks the per-stream memory of our side when it did not take part.
    const double perStream = options.wavoret ? 1.0 / options.streams : 0.0;
    std::printf("%d streams over %zu station mirrors (%s), %d s at their real rates; load average %s, then %s\n",
                options.streams, stations.size(), standin ? "stand-in" : "icecast2", options.seconds,
                qPrintable(loadBefore), qPrintable(loadAfter));
    std::printf("%-40s %18s %18s\n", "", options.record ? "wavoret recorder" : "wavoret reader", "streamripper");
    Row("streams running at the end", running, rippersRunning, "%18.0f");
    Row("streams that did not start", double(notStarted), 0, "%18.0f");
    Row("CPU us per stream-second", ourCpu, theirCpu);
    Row("CPU % of one core, all streams", cpu / options.seconds * 100, ripperCpu / options.seconds * 100);
    Row("context switches per stream-second", ourSwitches, theirSwitches);
    Row("added KiB per stream (ours: RSS growth;", added, ripperUss);
    std::printf("%-40s\n", "  streamripper: its unique set)");
    Row("whole-process RSS KiB per stream", double(memoryAfter.residentKib) * perStream, ripperRss);
    Row("whole-process PSS KiB per stream", double(memoryAfter.proportionalKib) * perStream, ripperPss);
    Row("audio bytes in files", double(ringBytes), double(ripped), "%18.0f");
    if (standin) {
        Row("whole packs served", double(served), double(rippersServed), "%18.0f");
        Row("bytes lost (served, not read or written)", double(lost), double(qAbs(rippersServed - ripped)), "%18.0f");
    } else {
        Row("bytes read", double(read), 0, "%18.0f");
    }
    std::printf("busiest thread of ours: %s at %.1f %% of a core; main thread %.1f %%; busiest core of the "
                "machine %.1f %% (shared with other work)\n",
                qPrintable(busiestThread), busiestThreadShare * 100, mainThread * 100, busiestCore * 100);

    const QJsonObject result{
        {QStringLiteral("server"), standin ? QStringLiteral("stand-in") : QStringLiteral("icecast2")},
        {QStringLiteral("side"), options.wavoret && options.streamripper ? QStringLiteral("both")
                                 : options.wavoret                         ? QStringLiteral("wavoret")
                                                                           : QStringLiteral("streamripper")},
        {QStringLiteral("streams"), options.streams},
        {QStringLiteral("seconds"), options.seconds},
        {QStringLiteral("load_before"), loadBefore},
        {QStringLiteral("load_after"), loadAfter},
        {QStringLiteral("wavoret_cpu_us"), ourCpu},
        {QStringLiteral("streamripper_cpu_us"), theirCpu},
        {QStringLiteral("wavoret_switches"), ourSwitches},
        {QStringLiteral("streamripper_switches"), theirSwitches},
        {QStringLiteral("wavoret_added_kib"), added},
        {QStringLiteral("streamripper_unique_kib"), ripperUss},
        {QStringLiteral("wavoret_pss_kib"), double(memoryAfter.proportionalKib) * perStream},
        {QStringLiteral("streamripper_pss_kib"), ripperPss},
        {QStringLiteral("wavoret_busiest_thread_pct"), busiestThreadShare * 100},
        {QStringLiteral("wavoret_main_thread_pct"), mainThread * 100},
        {QStringLiteral("busiest_core_pct"), busiestCore * 100},
        {QStringLiteral("wavoret_failed"), failed},
        {QStringLiteral("wavoret_not_started"), qint64(notStarted)},
        {QStringLiteral("wavoret_lost"), double(lost)},
        {QStringLiteral("streamripper_running"), rippersRunning},
        {QStringLiteral("streamripper_lost"), standin ? double(qAbs(rippersServed - ripped)) : 0.0},
    };
    // The compact form has no line breaks, which keeps the whole result on one line.
    std::printf("RESULT %s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    const bool rippersFine = !options.streamripper || rippersRunning == options.streams;
    // Any lost byte, failure or missing start on our side gives 1, as does a streamripper process
    // that ended early. Bytes lost by streamripper are printed but do not change the status.
    co_return lost == 0 && failed == 0 && notStarted == 0 && rippersFine ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Empty for the last argument, so an option at the end without its value falls through to
        // the usage text.
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (argument == QLatin1String("--streams") && !value.isEmpty()) {
            // Text that is not a number becomes 0, which the check after the loop refuses.
            options.streams = value.toInt();
            ++i;
        } else if (argument == QLatin1String("--seconds") && !value.isEmpty()) {
            options.seconds = value.toInt();
            ++i;
        } else if (argument == QLatin1String("--side")
                   && QStringList{"wavoret", "streamripper", "both"}.contains(value)) {
            // Each side is switched off only by the other's name, so "both" leaves the two on.
            options.wavoret = value != QLatin1String("streamripper");
            options.streamripper = value != QLatin1String("wavoret");
            ++i;
        } else if (argument == QLatin1String("--read-only")) {
            options.record = false;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--streams N] [--seconds S] [--side wavoret|streamripper|both] [--read-only]\n",
                         argv[0]);
            return 2;
        }
    }
    const bool server = !qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty()
        || !qEnvironmentVariable("WAVORET_ICECAST_STREAM").isEmpty();
    if (!server || options.streams <= 0 || options.seconds <= 0) {
        std::fprintf(stderr, "station-load: run through bench/station-load.sh (needs the stand-in or icecast2)\n");
        return 2;
    }
    // Runs an event loop until the coroutine is done, which its timers and network replies need,
    // and hands its result on as exit status.
    return QCoro::waitFor(Run(options));
}
