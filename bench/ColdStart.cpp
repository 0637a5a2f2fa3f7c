// One cold start, measured from inside: the time from the launch (WAVORET_BENCH_T0, nanoseconds of the
// real-time clock, taken by the caller just before it started this process) to the first frame of the
// window, and the resident memory once the start has settled. Without arguments it starts Wavoret
// (the application object and its main page, as the program does); with --reference a minimal Qt
// Quick window with the same controls style and a column of buttons like the shell's menu.
// cold-start.sh runs both in turns and prints the medians.

#include "ResidentMemory.h"

#include "common/HouseKeeper.h"
#include "views/App.h"
#include "views/MainPageFactory.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

double MillisecondsSinceLaunch()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double t0 = qEnvironmentVariable("WAVORET_BENCH_T0").toDouble();
    return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - t0) / 1e6;
}

const char *REFERENCE = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1280; height: 800; visible: true
    Row {
        anchors.fill: parent
        Column {
            width: 270
            Repeater {
                model: ["Dashboard", "Radio", "Podcasts", "Recordings", "Offers", "Quillon", "Sign in", "Settings"]
                RadioButton { text: modelData; width: 270; height: 48 }
            }
        }
        Label { text: "Dashboard"; font.pixelSize: 32 }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QLatin1String(Wavoret::Shared::Views::App::CONTROLS_STYLE));
    const bool reference = application.arguments().contains(QStringLiteral("--reference"));
    QQmlEngine engine;
    std::unique_ptr<QObject> referenceWindow;
    std::unique_ptr<Wavoret::Shared::Views::App> app;
    QQuickWindow *window = nullptr;
    if (reference) {
        QQmlComponent component(&engine);
        component.setData(REFERENCE, QUrl());
        referenceWindow.reset(component.create());
        window = qobject_cast<QQuickWindow *>(referenceWindow.get());
    } else {
        app = std::make_unique<Wavoret::Shared::Views::App>(engine, &Wavoret::Shared::Views::MainPageFactory::Create);
        app->OnLaunched({});
        window = app->Window();
    }
    if (window == nullptr) {
        std::fprintf(stderr, "cold start: no window\n");
        return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [&application, reference] {
        std::printf("first-frame-ms %.1f\n", MillisecondsSinceLaunch());
        // The memory once the start sequence has ended (the shell's page is up at once).
        auto settled = std::make_shared<QTimer>();
        settled->setInterval(50);
        QObject::connect(settled.get(), &QTimer::timeout, &application, [settled, reference] {
            if (reference || Wavoret::Common::HouseKeeper::ApplicationStatus() == Wavoret::Common::AppStatus::STARTED) {
                settled->stop();
                std::printf("rss-kb %ld\n", Wavoret::Bench::ResidentMemory::Kilobytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            }
        });
        settled->start();
    }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
