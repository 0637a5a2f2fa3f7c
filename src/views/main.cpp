// The program's entry: the one log message handler first, then the application and its object.

#include "App.h"
#include "CustomUIControls/DialogWebContent.h"
#include "LaunchArguments.h"
#include "MainPageFactory.h"
#include "common/logs/LogMessageHandler.h"
#include "common/settings/SettingsContainer.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

#include <cstdlib>

int main(int argc, char **argv)
{
    using namespace Wavoret::Shared::Views;
    Wavoret::Common::Logs::LogMessageHandler::Install();
    DialogWebContent::PrepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("wavoret"));
    QQuickStyle::setStyle(QLatin1String(App::CONTROLS_STYLE));
    QQmlEngine engine;
    App app(engine, &MainPageFactory::Create);
    if (app.Window() == nullptr) {
        return EXIT_FAILURE;  // the window's markup did not load; it said why
    }
    app.OnLaunched(LaunchArguments::FromCommandLine(QGuiApplication::arguments()));
    const int result = QGuiApplication::exec();
    // Pending settings are written now, while Qt is whole: the writer thread must not outlive it.
    Wavoret::Common::Settings::SettingsContainer::Install(nullptr);
    return result;
}
