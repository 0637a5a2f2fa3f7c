/*
 * Turns a stored dialog record into the source, caption, height and visibility of a band.
 * SetBannerInfo stores the record, then clears the band or calls the derived class's
 * ShowStoredDialog; ShowDialog holds the shared steps and asks Description and BandHeight for what
 * differs between bands. The web and picture addresses are worked out at each read, so changes of
 * the source, the server or the failure flag raise ContentChanged.
 */
#include "ServerDialogControl.h"

#include "DialogWebContent.h"

#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "model/ForQml.h"
#include "modules/session/SessionControllerModule.h"
#include "views/LinkLauncher.h"

namespace Wavoret::Shared::Views {

namespace {

// The server's height: the custom size whenever it is given, else a page height of at least 1.
double SettingHeightOf(const ServerDialogControl::DialogDescription &description)
{
    // A custom height is returned even when it is 0, without a look at the page. A page height of
    // 0.5 gives 0.
    if (const auto &custom = description.Custom(); custom && custom->size())
        return custom->size()->dimension_y();
    if (const auto &page = description.InAppPage(); page && page->height() >= 1)
        return page->height();
    return 0;
}

} // namespace

ServerDialogControl::ServerDialogControl(const QQmlEngine &engine, QObject *parent)
    : QObject(parent), webViewAvailable(DialogWebContent::IsAvailable(engine))
{
}

void ServerDialogControl::Current_SizeChanged(QSizeF window)
{
    if (!window.isEmpty())
        windowSize = window;
    // Before the band is active the size is only stored, and ShowDialog uses it later.
    if (isDialogActive)
        SetDialogSize();
}

void ServerDialogControl::SetBannerInfo(Common::DialogType dialogType, std::shared_ptr<DialogInfo> dialogInfo,
                                        Common::DeviceFamily deviceFamily)
{
    Q_UNUSED(dialogType);
    Q_UNUSED(deviceFamily);
    // The record must be stored first, since ShowDialog reads it from currentDialogInfo.
    set_CurrentDialogInfo(std::move(dialogInfo));
    if (!currentDialogInfo)
        ClearDialogControlParameters();
    else
        ShowStoredDialog();
}

void ServerDialogControl::ShowDialog(bool showBand)
{
    const auto description = currentDialogInfo ? Description() : nullptr;
    // Having no record, or no part of it for this band, leaves everything as it was; a part
    // without content clears the band instead.
    if (!description)
        return;
    const auto &general = description->General();
    if (!general || general->content().isEmpty()) {
        ClearDialogControlParameters();
        return;
    }
    SetSource(general->content(), general->caption());
    // Kept in a field because later window changes compute the height from it again.
    settingHeight = SettingHeightOf(*description);
    if (!showBand)
        return;
    // The height comes before the visibility, so the band appears at its right size.
    SetDialogSize();
    set_DialogControlVisibility(true);
    set_IsDialogActive(true);
}

void ServerDialogControl::ClearDialogControlParameters()
{
    // Clearing also makes the band follow its window from now on.
    set_IsDialogActive(true);
    set_DialogControlVisibility(false);
    SetSource(QStringLiteral(""), QString());
    set_DialogControlHeight(0);
}

void ServerDialogControl::SetDialogSize()
{
    set_DialogControlHeight(BandHeight(settingHeight, windowSize, Common::Settings::LocalSettings::DeviceFamily()));
}

void ServerDialogControl::SetSource(const QString &source, const QString &caption)
{
    dialogControlSource = source;
    captionText = caption;
    // New content gets its own try in the web view after an earlier page failed.
    webContentFailed = false;
    Q_EMIT PropertyChanged(QStringLiteral("DialogControlSource"));
    Q_EMIT DialogControlSourceChanged();
    Q_EMIT ContentChanged();
}

QUrl ServerDialogControl::WebContentAddress() const
{
    // Strict mode leaves a malformed source invalid, where the default mode would try to repair
    // it.
    const QUrl address(dialogControlSource, QUrl::StrictMode);
    return webViewAvailable && !webContentFailed && DialogWebContent::IsServiceContent(address, serviceServer)
               ? address
               : QUrl();
}

QUrl ServerDialogControl::PictureAddress() const
{
    const QUrl address(dialogControlSource, QUrl::StrictMode);
    // Neither the web view's availability nor a failed page matters here, so the picture can stand
    // beside the caption when the page cannot be shown.
    return DialogWebContent::IsServiceContent(address, serviceServer) && DialogWebContent::IsPicture(address)
               ? address
               : QUrl();
}

void ServerDialogControl::SetServiceServer(const QString &server)
{
    serviceServer = server;
    Q_EMIT ContentChanged();
}

void ServerDialogControl::UseServerOf(const ViewModel::Modules::Session::SessionControllerModule &session)
{
    // The first server of the list counts; a missing or empty list stores an empty string.
    const auto &servers = session.DiscoveredServers();
    SetServiceServer(servers && servers->server() && !servers->server()->isEmpty() ? servers->server()->first()
                                                                                 : QString());
}

bool ServerDialogControl::AcceptNavigation(const QUrl &address, bool linkClicked) const
{
    if (linkClicked) {
        // The timer is invalid until the first NoteUserInput, and its elapsed time means nothing
        // before that. A link 999 ms after the touch is launched, one at 1000 ms is not; both are
        // refused to the view.
        if (userInput.isValid() && userInput.elapsed() < USER_INPUT_MS)
            LinkLauncher::LaunchUri(address);
        return false;
    }
    return DialogWebContent::IsServiceContent(address, serviceServer);
}

void ServerDialogControl::WebContentFailed()
{
    // metaObject() is virtual, so a derived band with its own meta-object logs its own name. The
    // part after the last colon drops the namespaces; without a colon, lastIndexOf gives -1 and
    // the whole name stays.
    const QString name = QLatin1String(metaObject()->className());
    Common::Logs::ImprovedLogger::Instance().AddToLog(
        {name.mid(name.lastIndexOf(QLatin1Char(':')) + 1) + QStringLiteral(" : WebContentFailed"), QString()});
    webContentFailed = true;
    Q_EMIT ContentChanged();
}

// The field is written before the signals, so their handlers read the new value. They are raised
// for an unchanged value too.
template <typename T>
void ServerDialogControl::Store(T &field, T value, const char *name, void (ServerDialogControl::*changed)())
{
    field = std::move(value);
    Q_EMIT PropertyChanged(QLatin1String(name));
    Q_EMIT(this->*changed)();
}

void ServerDialogControl::set_CurrentDialogInfo(std::shared_ptr<DialogInfo> value)
{
    Store(currentDialogInfo, std::move(value), "CurrentDialogInfo", &ServerDialogControl::CurrentDialogInfoChanged);
}

Types::ClientInfo::DialogInfo *ServerDialogControl::qml_CurrentDialogInfo() const
{
    return Wavoret::Model::ForQml(currentDialogInfo);
}

void ServerDialogControl::set_IsDialogActive(bool value)
{
    Store(isDialogActive, value, "IsDialogActive", &ServerDialogControl::IsDialogActiveChanged);
}

void ServerDialogControl::set_DialogControlVisibility(bool value)
{
    Store(dialogControlVisibility, value, "DialogControlVisibility", &ServerDialogControl::DialogControlVisibilityChanged);
}

void ServerDialogControl::set_DialogControlHeight(double value)
{
    Store(dialogControlHeight, value, "DialogControlHeight", &ServerDialogControl::DialogControlHeightChanged);
}

} // namespace Wavoret::Shared::Views
