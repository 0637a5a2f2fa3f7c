#pragma once
// The application's start on its main page: open a session, set the working mode, activate the
// modules and show the first page; again when connectivity no longer fits the working mode, when the
// service demands a rediscovery and when the user signs in or out.
//
// Starts never overlap: each waits for the one under way (a rediscovery during the first start, a
// sign-in during a reconnect), and a connectivity change is judged by the working mode when its turn
// comes. Events of the connector before the page has loaded are left to its first start.
//
// Used on the user interface thread.

#include "IStartPage.h"
#include "WavoretViewModel.h"

#include "common/AsyncLock.h"
#include "model/living/LaunchParameters.h"

#include <QObject>

#include <memory>

namespace Wavoret::Shared::ViewModel {

class StartSequence : public QObject {
    Q_OBJECT

public:
    // Both outlive the sequence.
    StartSequence(WavoretViewModel &viewModel, IStartPage &page);

    // Once the page has loaded; later calls do nothing.
    QCoro::Task<> FirstStart();
    // True once a session is open and a page chosen; false when the application went offline. The texts
    // are copies: the start may wait for another one while the caller's texts are gone.
    QCoro::Task<bool> StartWavoret(Common::AppStartTrigger appStartTrigger, bool loggingIn, QString username,
                                   QString password, Common::FrameName desiredPage);

    void SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> newLaunchParameters);
    // Online, with a real session, the item a tile names; forgets the parameters once it has looked.
    QCoro::Task<bool> ActivateLaunchParameters();

    void Connector_OnInternetStatusWasChanged(bool isInternetConnectionActive);
    void Connector_OnConnectorFoundTheRediscoveryCommand();

    // A start (the first one or a restart) is under way or waiting.
    bool IsStarting() const { return startLock.IsLocked(); }
    // The service's client information announces an advertisement.
    bool IsPlatformsButtonVisible() const { return platformsButtonVisible; }

Q_SIGNALS:
    void IsPlatformsButtonVisibleChanged();

private:
    // The caller holds the start lock.
    QCoro::Task<bool> RunStart(Common::AppStartTrigger appStartTrigger, bool loggingIn, QString username,
                               QString password, Common::FrameName desiredPage);
    // One log entry per start: its trigger and the working mode it left.
    void ReportStart(Common::AppStartTrigger appStartTrigger) const;
    QCoro::Task<> SendClientInfo();
    QCoro::Task<> RestartForInternetStatus(bool isInternetConnectionActive);
    void SetPlatformsButtonVisible(bool visible);

    WavoretViewModel &viewModel;
    IStartPage &page;
    std::shared_ptr<Types::LivingItems::LaunchParameters> launchParameters;
    Common::AsyncLock startLock;
    bool loaded = false;
    bool platformsButtonVisible = false;
};

} // namespace Wavoret::Shared::ViewModel
