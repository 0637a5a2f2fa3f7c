#include "LaunchArguments.h"

#include <QCommandLineParser>
#include <QUrl>

namespace Wavoret::Shared::Views {

using Types::LivingItems::LaunchParameters;

namespace {

const QString RADIO = QStringLiteral("radio");
const QString PODCAST = QStringLiteral("podcast");

// Outside text as the log may show it: one line, bounded.
QString Shown(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text.left(LaunchArguments::MAX_ID_LENGTH + 1)));
}

} // namespace

LaunchActivatedEventArgs LaunchArguments::FromCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption radio(RADIO, QStringLiteral("Show the station with this id."), QStringLiteral("id"));
    const QCommandLineOption podcast(PODCAST, QStringLiteral("Show the podcast with this id."), QStringLiteral("id"));
    parser.addOptions({radio, podcast});
    // Unknown options are not ours to judge: the known ones are read all the same.
    parser.parse(arguments);
    if (parser.isSet(radio)) {
        return {RADIO, parser.value(radio)};
    }
    if (parser.isSet(podcast)) {
        return {PODCAST, parser.value(podcast)};
    }
    return {};
}

std::shared_ptr<LaunchParameters> LaunchArguments::ToLaunchParameters(const LaunchActivatedEventArgs &e,
                                                                      QString *problem)
{
    if (e.Arguments.isEmpty() || e.TileId.isEmpty()) {
        return nullptr;
    }
    if (e.Arguments != RADIO && e.Arguments != PODCAST) {
        *problem = QStringLiteral("unknown kind ") + Shown(e.Arguments);
        return nullptr;
    }
    if (!IsValidId(e.TileId)) {
        *problem = QStringLiteral("not an id: ") + Shown(e.TileId);
        return nullptr;
    }
    auto launchParameters = std::make_shared<LaunchParameters>();
    launchParameters->set_Arguments(e.Arguments);
    launchParameters->set_TileId(e.TileId);
    return launchParameters;
}

bool LaunchArguments::IsValidId(const QString &id)
{
    // What the desktop launchers take is what a start from them accepts.
    return Platform::DesktopLaunchers::IsPlainId(id);
}

} // namespace Wavoret::Shared::Views
