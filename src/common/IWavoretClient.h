#pragma once
// What the services and modules ask of the main page. The page implements it and registers itself
// in Core; callers on other threads must move to the user interface thread before calling.

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Types::Session {
class SessionDataModel;
}

namespace Wavoret::Common {

class IWavoretClient {
public:
    virtual ~IWavoretClient() = default;

    virtual void UpdateSessionUI(const QString &username, const QString &password,
                                 const std::shared_ptr<Types::Session::SessionDataModel> &sessionData) = 0;
    virtual void BlockUI(const QString &message) = 0;
    virtual void UnblockUI() = 0;
    // A library folder cannot be used.
    virtual QCoro::Task<> ShowWindowsLibraryError() = 0;
    // Each yields the entered or chosen text; empty when nothing was entered.
    virtual QCoro::Task<QString> PromptPasswordInput(const QString &title, const QString &message) = 0;
    virtual QCoro::Task<QString> PromptInput(const QString &title, const QString &message) = 0;
    virtual QCoro::Task<QString> PromptMessage(const QString &title, const QString &message) = 0;
    // Runs the start sequence again and shows desiredPage.
    virtual QCoro::Task<bool> StartWavoret(AppStartTrigger appStartTrigger, bool loggingIn, const QString &username,
                                           const QString &password, FrameName desiredPage) = 0;
};

} // namespace Wavoret::Common
