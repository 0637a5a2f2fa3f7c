#pragma once
// What the start sequence needs of the main page it starts: its content frame, a message prompt, the
// overlay and the band that a start fills, and the steps that a variant of the page adds.
//
// Used on the user interface thread.

#include "model/enums/ApplicationEnums.h"
#include "modules/notification/INotificationsHolder.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Types::ClientInfo {
class DialogInfo;
}

namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}

namespace Wavoret::Shared::ViewModel {

class IStartPage {
public:
    virtual ~IStartPage() = default;

    // The page's class name, which the start's log entries begin with.
    virtual QString PageName() const = 0;
    // Where the frame navigator (and on the desktop the shell's menu) shows the pages; before the first start.
    virtual void ActivateNavigation() = 0;
    // The content frame shows a new page of that name with (root view model, no answer, empty text);
    // nothing happens without a frame.
    virtual void NavigateContentFrame(Common::FrameName page) = 0;
    // The page in front is one of that name; for NONE, the frame shows nothing.
    virtual bool IsShowing(Common::FrameName page) const = 0;
    // Done once the message is closed.
    virtual QCoro::Task<QString> PromptMessage(const QString &title, const QString &message) = 0;
    // What the notification module fills; null when the page has no overlay.
    virtual Modules::Notification::INotificationsHolder *NotificationsHolder() const = 0;
    // The service's footer dialog in the band above the footer, where the page has one.
    virtual void ShowFooterDialog(const Modules::Session::SessionControllerModule &session,
                                  std::shared_ptr<Types::ClientInfo::DialogInfo> dialogInfo,
                                  Common::DeviceFamily family) = 0;
    // After the modules' activation of an online start, and after the client information came.
    virtual void OnOnlineModulesActivated() = 0;
    virtual void OnClientInfoSent() = 0;
};

} // namespace Wavoret::Shared::ViewModel
