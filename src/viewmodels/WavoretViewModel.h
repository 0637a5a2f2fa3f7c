#pragma once
// The root of the view models: creates every application module once, in a fixed order, keeps each
// in a property that the pages bind to, activates them together at every start with the references
// each needs, and stops what plays and runs before a restart. The modules live as long as it does,
// which is as long as the main page.
//
// Used on the user interface thread.

#include "FrameNavigatorViewModel.h"
#include "MessageShowingViewModel.h"
#include "SplitViewShell.h"
#include "platformbehaviors/BackButtonHandler.h"

#include "modules/command/CommandControllerModule.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/recorder/RecorderControllerModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/search/GlobalSearchControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "modules/size/SizeControllerModule.h"

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel {

class WavoretViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Shared::ViewModel::SplitViewShell *PaneShell READ PaneShell CONSTANT)
    Q_PROPERTY(Wavoret::Shared::ViewModel::FrameNavigatorViewModel *FrameNavigator READ FrameNavigator
                   NOTIFY FrameNavigatorChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::MessageShowingViewModel *MessageShowing READ MessageShowing CONSTANT)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Session::SessionControllerModule *SessionController READ
                   SessionController CONSTANT)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Controller::ControllersOperationModule *ControllersController READ
                   ControllersController NOTIFY ControllersControllerChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Navigation::NavigationControllerModule *NavigationController READ
                   NavigationController NOTIFY NavigationControllerChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Playback::PlaybackControllerModule *PlaybackController READ
                   PlaybackController NOTIFY PlaybackControllerChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Recorder::RecorderControllerModule *RecorderController READ
                   RecorderController NOTIFY RecorderControllerChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Command::CommandControllerModule *CommandsController READ
                   CommandsController NOTIFY CommandsControllerChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Size::SizeControllerModule *SizeController READ SizeController
                   NOTIFY SizeControllerChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Search::GlobalSearchControllerModule *SearchController READ
                   SearchController NOTIFY SearchControllerChanged)

public:
    using BackButtonHandler = PlatformBehaviors::BackButtonHandler;
    using SessionControllerModule = Modules::Session::SessionControllerModule;
    using RequestControllerModule = Modules::Request::RequestControllerModule;
    using ControllersOperationModule = Modules::Controller::ControllersOperationModule;
    using NavigationControllerModule = Modules::Navigation::NavigationControllerModule;
    using PlaybackControllerModule = Modules::Playback::PlaybackControllerModule;
    using RecorderControllerModule = Modules::Recorder::RecorderControllerModule;
    using CommandControllerModule = Modules::Command::CommandControllerModule;
    using SizeControllerModule = Modules::Size::SizeControllerModule;
    using GlobalSearchControllerModule = Modules::Search::GlobalSearchControllerModule;

    WavoretViewModel();
    ~WavoretViewModel() override;

    // The trigger is not looked at: every start activates every module again with the references
    // held now, and a module takes a second activation with the same references.
    QCoro::Task<> ActivateModules(Common::AppStartTrigger appStartTrigger);
    // Once started: holds back ordinary requests to the service while every item controller stops,
    // then lets them go. Before the first activation it does nothing.
    QCoro::Task<> StopActivity();

    // From the first activation on, for the life of the view model.
    bool IsStarted() const { return isStarted; }

    BackButtonHandler *BackHandler() const { return backButtonHandler.get(); }
    SplitViewShell *PaneShell() const { return splitViewShell.get(); }
    FrameNavigatorViewModel *FrameNavigator() const { return frameNavigator.get(); }
    MessageShowingViewModel *MessageShowing() const { return messageShowingViewModel.get(); }
    SessionControllerModule *SessionController() const { return sessionController.get(); }
    RequestControllerModule *RequestController() const { return requestController.get(); }
    ControllersOperationModule *ControllersController() const { return controllersController.get(); }
    NavigationControllerModule *NavigationController() const { return navigationController.get(); }
    PlaybackControllerModule *PlaybackController() const { return playbackController.get(); }
    RecorderControllerModule *RecorderController() const { return recorderController.get(); }
    CommandControllerModule *CommandsController() const { return commandsController.get(); }
    SizeControllerModule *SizeController() const { return sizeController.get(); }
    GlobalSearchControllerModule *SearchController() const { return searchController.get(); }

Q_SIGNALS:
    // With the name of each notifying property as the constructor sets it.
    void PropertyChanged(const QString &name);
    void FrameNavigatorChanged();
    void ControllersControllerChanged();
    void NavigationControllerChanged();
    void PlaybackControllerChanged();
    void RecorderControllerChanged();
    void CommandsControllerChanged();
    void SizeControllerChanged();
    void SearchControllerChanged();

private:
    template<class T>
    void Set(std::unique_ptr<T> &field, std::unique_ptr<T> value, const char *name,
             void (WavoretViewModel::*changed)());

    bool isStarted = false;
    std::unique_ptr<BackButtonHandler> backButtonHandler;
    std::unique_ptr<SplitViewShell> splitViewShell;
    std::unique_ptr<FrameNavigatorViewModel> frameNavigator;
    std::unique_ptr<MessageShowingViewModel> messageShowingViewModel;
    std::unique_ptr<SessionControllerModule> sessionController;
    std::unique_ptr<RequestControllerModule> requestController;
    std::unique_ptr<ControllersOperationModule> controllersController;
    std::unique_ptr<NavigationControllerModule> navigationController;
    std::unique_ptr<PlaybackControllerModule> playbackController;
    std::unique_ptr<RecorderControllerModule> recorderController;
    std::unique_ptr<CommandControllerModule> commandsController;
    std::unique_ptr<SizeControllerModule> sizeController;
    std::unique_ptr<GlobalSearchControllerModule> searchController;
    // The downloader module ("DownloaderController") goes between the recorder and the command
    // module as it is built.
};

} // namespace Wavoret::Shared::ViewModel
