// Playback figures against gst-launch-1.0 playbin on the same stand-in station: start to first
// sound in the null sink (median of the runs), CPU per second of playing, and resident memory growth
// while playing. Figures are printed, never judged. Run through playback.sh.

#include "ProcessFigures.h"
#include "engine/connection/IStreamReports.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/playback/PlayerComponent.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "platform/SystemMediaTransportControls.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Wavoret::Shared::ViewModel::Modules;
namespace Common = Wavoret::Common;
namespace Types = Wavoret::Types;
using Wavoret::Bench::ProcessFigures;
using namespace std::chrono_literals;

namespace {

const QString STATION = QStringLiteral("st-02");

// The station's own mount, without the service: the figures are the player's, not the service's.
class DirectMirror : public Wavoret::Controller::Stream::IStreamReports {
public:
    // Every request gets a fresh list with the one address, whatever the arguments, and completes
    // without waiting.
    QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> GetStreamMirrors(QString, QString, QString) override
    {
        auto mirrors = std::make_shared<Types::Requests::StreamMirrors>();
        mirrors->set_mirrors(std::make_shared<QList<QString>>(QList<QString>{Url()}));
        co_return mirrors;
    }
    // The reports are answered at once with an empty string, so no network traffic of theirs falls
    // into the measured times.
    QCoro::Task<QString> ConnectionSucceeded(QString, QString, QString, QString, QString, QString) override { co_return {}; }
    QCoro::Task<QString> ConnectionFailed(QString, QString, QString, QString, QString) override { co_return {}; }
    QCoro::Task<QString> ConnectionEnded(QString, QString, QString, QString, QString) override { co_return {}; }
    QCoro::Task<QString> TagsChanged(QString, QString, QString, QString, QString, QString, QString, QString) override
    {
        co_return {};
    }
    // The variable holds host and port. Both the player and gst-launch get their address from
    // here, so they play the same mount.
    static QString Url() { return QStringLiteral("http://") + qEnvironmentVariable("WAVORET_STANDIN_ICY") + "/live/" + STATION; }
};

// Records the sink's monitor and notes the first sample above a low threshold.
class SinkListener {
public:
    SinkListener()
    {
        // The output is drained even while not armed, so sound from before Arm does not pile up in
        // the pipe and pass for the next start.
        QObject::connect(&parec, &QProcess::readyReadStandardOutput, [this] {
            const QByteArray bytes = parec.readAllStandardOutput();
            const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
            for (qsizetype i = 0; i < bytes.size() / 2 && armed; ++i) {
                // 300 is about 0.9 % of the 16-bit full scale of 32768. The first louder sample
                // disarms the listener, so later sound cannot overwrite the time.
                if (std::abs(samples[i]) > 300) {
                    armed = false;
                    heardAt = clock.elapsed();
                }
            }
        });
        // The format must match the qint16 cast in the handler. The short latency matters because
        // any delay in the recording is added to each measured start.
        parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), qEnvironmentVariable("WAVORET_AUDIO_SINK") + ".monitor",
                                              QStringLiteral("--format=s16le"), QStringLiteral("--latency-msec=10")});
        parec.waitForStarted();
    }
    ~SinkListener()
    {
        parec.kill();
        parec.waitForFinished();
    }
    // Call it just before the start command: the clock begins here, so the time the command itself
    // takes is part of the figure.
    void Arm()
    {
        heardAt = -1;
        armed = true;
        clock.start();
    }
    QCoro::Task<qint64> Heard(std::chrono::milliseconds limit)
    {
        // Sleeping hands control back to the event loop, which has to deliver the recorder's
        // output. The time is taken in the handler, so the 5 ms step does not round the result. At
        // the limit heardAt is still -1, and that is returned.
        while (heardAt < 0 && clock.elapsed() < limit.count())
            co_await QCoro::sleepFor(5ms);
        co_return heardAt;
    }

private:
    QProcess parec;
    QElapsedTimer clock;
    bool armed = false;
    qint64 heardAt = -1;
};

// Takes a copy because it sorts. Five values give the one at index 2; 100, 200, 300, 400 give (200
// + 300) / 2 = 250. An empty list gives -1.
double Median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return -1;
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Returns without waiting for the process, so its launch counts towards the first sound. The
// caller owns the pointer and gives it back through EndGst.
QProcess *StartGst()
{
    auto *gst = new QProcess;
    gst->start(QStringLiteral("gst-launch-1.0"), {QStringLiteral("-q"), QStringLiteral("playbin"),
                                                  QStringLiteral("uri=") + DirectMirror::Url()});
    return gst;
}

// Asks the process to end, kills it after 3 s if it has not, and waits again so that it is gone
// before the object is deleted. The waits block the event loop.
void EndGst(QProcess *gst)
{
    gst->terminate();
    if (!gst->waitForFinished(3000))
        gst->kill();
    gst->waitForFinished();
    delete gst;
}

// Measures three things in turn: start times, CPU, then memory. The player is declared last and so
// destroyed first, before the session, requests and registry it was built on.
QCoro::Task<> Run(int runs, int cpuSeconds, int memorySeconds)
{
    Session::SessionControllerModule session;
    session.SetEmptySession();
    Request::RequestControllerModule requests;
    requests.ActivateModule(session);
    Controller::ControllersOperationModule registry(std::make_shared<DirectMirror>());
    registry.ActivateModule(session, requests, nullptr);
    Playback::PlayerComponent player(session, requests, registry);
    auto station = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>();
    station->set_data(std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>());
    station->data()->set_stream(std::make_shared<Types::Radio::BroadcastRadioStream>());
    // The same identifier forms the last part of the mount's path in DirectMirror::Url.
    station->data()->stream()->set_streamUID(STATION);
    station->data()->stream()->set_streamDisplayType(QStringLiteral("MP3"));
    const auto play = [&](Common::PlaybackCommand command) {
        return player.SwitchThePlayback(Common::PlaybackType::RADIO, command, station, nullptr, nullptr);
    };

    QList<qint64> ours, theirs;
    // recording ends before the CPU is measured: reading the monitor costs this process too
    {
        SinkListener sink;
        // Gives the recorder time to deliver before the first Arm.
        co_await QCoro::sleepFor(500ms);
        // The two players take turns within each round, so a change in the machine's load tends to
        // meet both.
        for (int i = 0; i < runs; ++i) {
            sink.Arm();
            co_await play(Common::PlaybackCommand::PLAY);
            ours << co_await sink.Heard(20s);
            co_await play(Common::PlaybackCommand::STOP);
            // Sound still leaving the sink after Arm would count as the other player's first
            // sound, so each stop is followed by a second of quiet.
            co_await QCoro::sleepFor(1s);
            sink.Arm();
            QProcess *gst = StartGst();
            theirs << co_await sink.Heard(20s);
            EndGst(gst);
            co_await QCoro::sleepFor(1s);
        }
    }
    std::printf("start to first sound, median of %d (ms): wavoret %.0f, gst-launch playbin %.0f\n", runs,
                Median(ours), Median(theirs));

    co_await play(Common::PlaybackCommand::PLAY);
    // Keeps the cost of connecting and starting out of the CPU figure; gst-launch gets the same 2
    // s below.
    co_await QCoro::sleepFor(2s);
    double before = ProcessFigures::CpuSeconds();
    co_await QCoro::sleepFor(std::chrono::seconds(cpuSeconds));
    // CpuSeconds is a running total, so only the difference counts: 1.2 s more over 60 s is 0.02,
    // printed as 20 ms per second.
    const double oursCpu = (ProcessFigures::CpuSeconds() - before) / cpuSeconds;
    co_await play(Common::PlaybackCommand::STOP);
    QProcess *gst = StartGst();
    co_await QCoro::sleepFor(2s);
    before = ProcessFigures::CpuSeconds(gst->processId());
    co_await QCoro::sleepFor(std::chrono::seconds(cpuSeconds));
    // Read before EndGst: once the process is gone its stat file is too, and the reading would be
    // 0.
    const double theirCpu = (ProcessFigures::CpuSeconds(gst->processId()) - before) / cpuSeconds;
    EndGst(gst);
    std::printf("CPU per second of playing over %d s (ms): wavoret %.1f, gst-launch playbin %.1f\n", cpuSeconds,
                oursCpu * 1000, theirCpu * 1000);

    co_await play(Common::PlaybackCommand::PLAY);
    // A longer wait than for the CPU, so that memory taken while starting is less likely to show
    // up as growth.
    co_await QCoro::sleepFor(5s);
    const qint64 start = ProcessFigures::MemoryOf().residentKib;
    co_await QCoro::sleepFor(std::chrono::seconds(memorySeconds));
    const qint64 end = ProcessFigures::MemoryOf().residentKib;
    co_await play(Common::PlaybackCommand::STOP);
    std::printf("resident memory while playing %d s (KB): %lld at start, %lld at end, growth %lld\n", memorySeconds,
                static_cast<long long>(start), static_cast<long long>(end), static_cast<long long>(end - start));
    // Puts the figures out before the player and the modules are torn down.
    std::fflush(stdout);
}

// "--runs 7" gives 7. The fallback applies when the name is absent or is the last argument; a
// value that is not a number gives 0.
int Option(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = Option(args, QStringLiteral("--runs"), 5);
    const int cpu = Option(args, QStringLiteral("--cpu-seconds"), 60);
    // --ten-minutes wins over --memory-seconds when both are given.
    const int memory = args.contains(QStringLiteral("--ten-minutes")) ? 600
                                                                       : Option(args, QStringLiteral("--memory-seconds"), 120);
    // The coroutine reaches its captures through this lambda object, so the object has to live
    // until exec returns.
    auto task = [&]() -> QCoro::Task<> {
        co_await Run(runs, cpu, memory);
        // the controls' static instance would leave the bus only after the application object is gone
        Wavoret::Platform::SystemMediaTransportControls::Instance().set_IsEnabled(false);
        app.quit();
    };
    // Queued so that the work begins inside exec, where quit takes effect. The returned task may
    // be dropped: a QCoro task runs on without its handle.
    QMetaObject::invokeMethod(&app, [&] { task(); }, Qt::QueuedConnection);
    return app.exec();
}
