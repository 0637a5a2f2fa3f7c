// The application recording a station while it plays it: the application object and its main page
// (offscreen), started against the stand-in as the program starts, then one station played and
// recorded through the root view model, as the station page's buttons do. Prints the CPU per second
// of the whole process while playing alone and while playing and recording, and its resident memory
// every 30 s of the recording, so that growth shows. Figures are printed, never judged.
// recording-while-playing.sh runs it, in with-audio.sh's throw-away home and sound server, beside the
// engine's headless recording of the same station.
// Options: --play-seconds P (60), --record-seconds S (300), --station UID (st-01).

#include "ResidentMemory.h"

#include "common/HouseKeeper.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/playback/PlayerComponent.h"
#include "modules/recorder/RadioRecorder.h"
#include "modules/recorder/RecorderControllerModule.h"
#include "platform/SystemMediaTransportControls.h"
#include "viewmodels/WavoretViewModel.h"
#include "views/App.h"
#include "views/MainPageBase.h"
#include "views/MainPageFactory.h"

#include <QCoro/QCoroTask>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

#include <sys/resource.h>

#include <cstdio>

using namespace Wavoret;
using namespace std::chrono_literals;

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int Option(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity> Station(const QString &uid)
{
    auto station = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>();
    station->set_data(std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>());
    station->data()->set_stream(std::make_shared<Types::Radio::BroadcastRadioStream>());
    station->data()->stream()->set_streamUID(uid);
    station->data()->stream()->set_streamDisplayType(QStringLiteral("MP3"));
    return station;
}

// CPU milliseconds per second of the process over the given time.
QCoro::Task<double> CpuPerSecond(std::chrono::seconds during)
{
    const double before = CpuSeconds();
    co_await QCoro::sleepFor(during);
    co_return (CpuSeconds() - before) * 1000.0 / double(during.count());
}

QCoro::Task<int> Run(Shared::Views::MainPageBase *page, QString uid, int playSeconds, int recordSeconds)
{
    auto *viewModel = page->ViewModel();
    auto *player = viewModel->PlaybackController()->Player();
    const auto station = Station(uid);
    co_await player->SwitchThePlayback(Common::PlaybackType::RADIO, Common::PlaybackCommand::PLAY, station, nullptr,
                                       nullptr);
    const auto *component = dynamic_cast<const Shared::ViewModel::Modules::Playback::PlayerComponent *>(player);
    for (int i = 0; i < 200 && component->CurrentPlaybackState() != Common::ShadowPlayerState::PLAYING; ++i)
        co_await QCoro::sleepFor(100ms);
    if (component->CurrentPlaybackState() != Common::ShadowPlayerState::PLAYING) {
        std::fprintf(stderr, "recording while playing: %s does not play\n", qPrintable(uid));
        co_return 1;
    }
    co_await QCoro::sleepFor(5s);
    const double playing = co_await CpuPerSecond(std::chrono::seconds(playSeconds));

    co_await viewModel->RecorderController()->RadioRecorder()->StartRecordRadio(station);
    co_await QCoro::sleepFor(5s);
    const long startKb = Bench::ResidentMemory::Kilobytes();
    const double before = CpuSeconds();
    std::printf("resident while recording (KB):");
    for (int elapsed = 0; elapsed < recordSeconds; elapsed += 30) {
        co_await QCoro::sleepFor(std::chrono::seconds(std::min(30, recordSeconds - elapsed)));
        std::printf(" %ld", Bench::ResidentMemory::Kilobytes());
        std::fflush(stdout);
    }
    const double recording = (CpuSeconds() - before) * 1000.0 / recordSeconds;
    const long endKb = Bench::ResidentMemory::Kilobytes();
    std::printf("\nstation %s, whole application process:\n", qPrintable(uid));
    std::printf("  playing alone              %.1f ms CPU per second (%d s)\n", playing, playSeconds);
    std::printf("  playing and recording      %.1f ms CPU per second (%d s)\n", recording, recordSeconds);
    std::printf("  resident memory            %ld KB at the start of the recording, %ld KB at its end (%+ld KB)\n",
                startKb, endKb, endKb - startKb);
    std::fflush(stdout);
    co_return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QLatin1String(Shared::Views::App::CONTROLS_STYLE));
    const QStringList args = application.arguments();
    const int playSeconds = Option(args, QStringLiteral("--play-seconds"), 60);
    const int recordSeconds = Option(args, QStringLiteral("--record-seconds"), 300);
    const qsizetype stationAt = args.indexOf(QStringLiteral("--station"));
    const QString uid = stationAt >= 0 && stationAt + 1 < args.size() ? args[stationAt + 1] : QStringLiteral("st-01");

    QQmlEngine engine;
    Shared::Views::App app(engine, &Shared::Views::MainPageFactory::Create);
    if (app.Window() == nullptr)
        return 1;
    int result = 1;
    auto task = [&]() -> QCoro::Task<> {
        co_await app.OnLaunched({});
        for (int i = 0; i < 600 && Common::HouseKeeper::ApplicationStatus() != Common::AppStatus::STARTED; ++i)
            co_await QCoro::sleepFor(100ms);
        auto *page = dynamic_cast<Shared::Views::MainPageBase *>(app.MainPage());
        if (page == nullptr || Common::HouseKeeper::ApplicationStatus() != Common::AppStatus::STARTED) {
            std::fprintf(stderr, "recording while playing: the application did not start\n");
        } else {
            result = co_await Run(page, uid, playSeconds, recordSeconds);
        }
        // the controls' static instance would leave the bus only after the application object is gone
        Platform::SystemMediaTransportControls::Instance().set_IsEnabled(false);
        QCoreApplication::exit(result);
    };
    QMetaObject::invokeMethod(&application, [&] { task(); }, Qt::QueuedConnection);
    return QGuiApplication::exec();
}
