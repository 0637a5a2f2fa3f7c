// The root view model: the modules it creates and the names their properties notify with, repeated
// activations with the same modules, and stopping activity before and after the first start.

#include "TaskRunner.h"
#include "TempHome.h"

#include "viewmodels/WavoretViewModel.h"

#include "api/requests/Connector.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Api::Requests::Connector;
using Common::AppStartTrigger;
using Shared::ViewModel::WavoretViewModel;
using LocalController = WavoretViewModel::ControllersOperationModule::LocalController;

// The tests start and stop one root view model, built anew with the fixture, and run the tasks it
// returns to their end with RunTask. They judge it from outside: by its meta-object's properties,
// the signals of its navigation module, the local controllers its controllers module holds and the
// static freeze flag of Connector. The stopping tests add a local controller first, so that a stop
// would have something to remove.
class WavoretViewModelTest : public TempHomeTest {
protected:
    void TearDown() override
    {
        // The flag is static and outlives vm: left set by the test that stops before the first
        // start, it would still hold in the next test.
        Connector::SetFreezeStateForRegularRequests(false);
        TempHomeTest::TearDown();
    }

    // Makes the controllers module hold one local controller, for a file that has just an
    // identifier. The caller keeps the returned pointer, so the controller stays alive for the
    // test even after the module drops it from its list.
    std::shared_ptr<LocalController> PlayLocalFile()
    {
        auto file = std::make_shared<LocalController::LocalFile>();
        file->file()->set_fileUID(QStringLiteral("file-1"));
        return vm.ControllersController()->GetLocalControllerForUsing(file, true);
    }

    WavoretViewModel vm;
};

TEST_F(WavoretViewModelTest, EveryModuleIsThereUnderItsPropertyWithItsNotification)
{
    // what the pages bind to: a property per module, notifying under the module's name or constant
    const struct {
        const char *property;
        // Null asks for a constant property, a name for a notify signal called exactly that.
        const char *notifySignal;
    } rows[] = {
        {"PaneShell", nullptr},
        {"FrameNavigator", "FrameNavigatorChanged"},
        {"MessageShowing", nullptr},
        {"SessionController", nullptr},
        {"ControllersController", "ControllersControllerChanged"},
        {"NavigationController", "NavigationControllerChanged"},
        {"RecorderController", "RecorderControllerChanged"},
        {"CommandsController", "CommandsControllerChanged"},
        {"SizeController", "SizeControllerChanged"},
        {"SearchController", "SearchControllerChanged"},
    };
    const QMetaObject &meta = *vm.metaObject();
    for (const auto &row : rows) {
        // An unknown name gives index -1 and with it an invalid property, which the next check
        // reports by name.
        const QMetaProperty property = meta.property(meta.indexOfProperty(row.property));
        ASSERT_TRUE(property.isValid()) << row.property;
        EXPECT_NE(property.read(&vm).value<QObject *>(), nullptr) << row.property;
        if (row.notifySignal) {
            EXPECT_EQ(property.notifySignal().name(), row.notifySignal) << row.property;
        } else {
            EXPECT_TRUE(property.isConstant()) << row.property;
        }
    }
    EXPECT_NE(vm.BackHandler(), nullptr);
    EXPECT_NE(vm.RequestController(), nullptr);
    EXPECT_FALSE(vm.IsStarted());
}

TEST_F(WavoretViewModelTest, EveryStartActivatesTheSameModulesAgain)
{
    auto *navigation = vm.NavigationController();
    QSignalSpy renewed(navigation, &WavoretViewModel::NavigationControllerModule::PropertyChanged);
    const QStringList oneActivation{"DashboardNavigation", "RadioNavigation",     "PodcastNavigation",
                                    "EpisodeNavigation",   "RecordNavigation",    "PageNavigation",
                                    "StatusUpdater",       "ItemsViewNavigation", "MoreInfoNavigation"};

    ASSERT_TRUE(RunTask(vm.ActivateModules(AppStartTrigger::DEFAULT)));
    EXPECT_TRUE(vm.IsStarted());
    ASSERT_TRUE(RunTask(vm.ActivateModules(AppStartTrigger::INTERNET)));

    QStringList names;
    for (const auto &signal : renewed)
        names << signal.at(0).toString();
    // Comparing whole lists fixes both order and count: two starts must send the nine names twice,
    // 18 signals. A module left out of the second start would make the list shorter.
    EXPECT_EQ(names, oneActivation + oneActivation);
    // The second start renews the module in place; pages that hold the pointer keep a valid one.
    EXPECT_EQ(vm.NavigationController(), navigation);
    // the size module read its tile size from its resources
    EXPECT_GT(vm.SizeController()->ServerGridViewSizes()->GridViewItemMaxWidth(), 0);
    EXPECT_TRUE(vm.IsStarted());
}

TEST_F(WavoretViewModelTest, StoppingBeforeTheFirstStartTouchesNothing)
{
    const auto local = PlayLocalFile();
    // Set by hand because a stop that does its work ends with the flag cleared, as the next test
    // shows. Finding it still set proves that nothing ran.
    Connector::SetFreezeStateForRegularRequests(true);

    ASSERT_TRUE(RunTask(vm.StopActivity()));

    EXPECT_TRUE(Connector::IsRegularRequestsFreezed());
    EXPECT_EQ(vm.ControllersController()->Controllers().size(), 1);
    EXPECT_FALSE(vm.IsStarted());
}

TEST_F(WavoretViewModelTest, StoppingHoldsRequestsBackWhileEveryControllerStops)
{
    ASSERT_TRUE(RunTask(vm.ActivateModules(AppStartTrigger::DEFAULT)));
    const auto local = PlayLocalFile();
    // Empty means that the controller never reported a stop, which a plain bool could not tell
    // from "not held back".
    std::optional<bool> heldBackDuringStop;
    // The flag has to be read inside the signal: by the time StopActivity ends it is cleared
    // again.
    QObject::connect(local.get(), &LocalController::OnControllerStopped,
                     [&] { heldBackDuringStop = Connector::IsRegularRequestsFreezed(); });

    ASSERT_TRUE(RunTask(vm.StopActivity()));

    EXPECT_EQ(heldBackDuringStop, std::optional<bool>(true));
    EXPECT_FALSE(Connector::IsRegularRequestsFreezed());
    EXPECT_TRUE(vm.ControllersController()->Controllers().isEmpty());
    // Stopping does not undo the start: the view model still counts as started.
    EXPECT_TRUE(vm.IsStarted());
}

} // namespace
} // namespace Wavoret::Testing
