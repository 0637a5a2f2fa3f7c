// The command module: no command before its activation, each command able to run by what it was
// built with, and every activation making every command anew, in order, for the surface menus too.

#include "CommandFakes.h"
#include "NavigationFixture.h"

#include "modules/command/CommandControllerModule.h"
#include "modules/surfacemenu/SurfaceMenuHelper.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Shared::Command::ICommand;
using Shared::ViewModel::WavoretViewModel;
using Shared::ViewModel::Modules::Command::CommandControllerModule;
using Shared::ViewModel::Modules::SurfaceMenu::SurfaceMenuHelper;

// These are property names, looked up as strings, and their order is the order in which activation
// must announce them. A new command needs its place here as well as a row in the table of the
// first test.
const char *const COMMANDS[] = {
    "PlaybackRadioItemCommand",     "RecordingRadioItemCommand",     "NavigationRadioListCommand",
    "PlaybackPodcastItemCommand",   "NavigationPodcastListCommand",  "PlaybackEpisodeItemCommand",
    "DownloadingEpisodeItemCommand", "PlaybackLocalItemCommand",     "NavigationLocalListCommand",
    "DeleteSavedItemCommand",       "NavigationGeneralListCommand",  "PlaybackGeneralItemCommand",
    "MediaCommands",                "ContextCommands",               "ContextShower",
    "ClearTextBoxTextCommand",
};

// Goes through the meta-object so that the tests can loop over names. A misspelt name gives an
// invalid property, which is reported here and then reads as null, so it cannot pass unnoticed as
// a command that is merely not built yet.
ICommand *CommandOf(const CommandControllerModule &module, const char *name)
{
    const QMetaProperty property = module.metaObject()->property(module.metaObject()->indexOfProperty(name));
    EXPECT_TRUE(property.isValid()) << name;
    return qobject_cast<ICommand *>(property.read(&module).value<QObject *>());
}

// The module under test is the fixture's own, separate from the one inside the root view model, so
// each test decides when it is first activated.
class CommandControllerModuleTest : public NavigationFixture {
protected:
    CommandControllerModule module;
};

TEST_F(CommandControllerModuleTest, NoCommandBeforeActivationThenEachRunsByWhatItWasBuiltWith)
{
    for (const char *name : COMMANDS)
        EXPECT_EQ(CommandOf(module, name), nullptr) << name;

    // A root view model whose navigation module never ran has no page view models to give.
    WavoretViewModel bare;
    // Needed only to construct the downloader; this test never looks at what is traced.
    Trace trace;
    FakeEpisodeDownloader downloader(trace);
    // The three flags follow the three activations below. For example,
    // DownloadingEpisodeItemCommand is false, false, true: a complete root is not enough for it,
    // it also needs the downloader. PlaybackRadioItemCommand is false, true, true: it needs only
    // what the active root adds.
    const struct {
        const char *name;
        bool runsOnBareRoot;
        bool runsOnActiveRoot;
        bool runsWithDownloader;
    } rows[] = {
        {"PlaybackRadioItemCommand", false, true, true},
        {"RecordingRadioItemCommand", true, true, true},
        {"NavigationRadioListCommand", false, true, true},
        // no podcast navigation yet
        {"PlaybackPodcastItemCommand", false, false, false},
        {"NavigationPodcastListCommand", false, false, false},
        {"PlaybackEpisodeItemCommand", true, true, true},
        {"DownloadingEpisodeItemCommand", false, false, true},
        {"PlaybackLocalItemCommand", true, true, true},
        {"NavigationLocalListCommand", false, true, true},
        {"DeleteSavedItemCommand", false, true, true},
        {"NavigationGeneralListCommand", false, true, true},
        {"PlaybackGeneralItemCommand", true, true, true},
        {"MediaCommands", true, true, true},
        {"ContextCommands", true, true, true},
        {"ContextShower", false, true, true},
        {"ClearTextBoxTextCommand", true, true, true},
    };
    module.ActivateModule(bare);
    for (const auto &row : rows)
        EXPECT_EQ(CommandOf(module, row.name)->CanExecute({}), row.runsOnBareRoot) << row.name << " (bare root)";
    // The same module is activated again with another root, so the answers must come from newly
    // built commands and not from those made for the bare root.
    module.ActivateModule(root);
    for (const auto &row : rows)
        EXPECT_EQ(CommandOf(module, row.name)->CanExecute({}), row.runsOnActiveRoot) << row.name;
    // The downloader is set first and the module activated afterwards, so that the commands are
    // rebuilt with it.
    module.SetEpisodeDownloader(&downloader);
    module.ActivateModule(root);
    for (const auto &row : rows)
        EXPECT_EQ(CommandOf(module, row.name)->CanExecute({}), row.runsWithDownloader) << row.name << " (downloader)";
}

TEST_F(CommandControllerModuleTest, EveryActivationReplacesEveryCommandInOrderAndServesTheSurfaceMenus)
{
    // The spy must exist before the activation, as it records only what is emitted from then on.
    // The first argument of the signal is the property name.
    QSignalSpy renamed(&module, &CommandControllerModule::PropertyChanged);
    QStringList order;
    for (const char *name : COMMANDS)
        order << QLatin1String(name);

    module.ActivateModule(root);
    QStringList first;
    for (const auto &signal : renamed)
        first << signal.at(0).toString();
    // Comparing whole lists also catches a name announced twice, left out or added.
    EXPECT_EQ(first, order);
    EXPECT_EQ(SurfaceMenuHelper::Instance().CommandController(), &module);

    // A QPointer turns null when its object is destroyed. Comparing raw addresses would prove
    // nothing, since a new command may be allocated where an old one was.
    std::vector<QPointer<ICommand>> before;
    for (const char *name : COMMANDS)
        before.emplace_back(CommandOf(module, name));
    QSignalSpy contextChanged(&module, &CommandControllerModule::ContextCommandsChanged);
    module.ActivateModule(root);
    // The command's own change signal comes once per activation, even though the property already
    // held a command before.
    EXPECT_EQ(contextChanged.size(), 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // No event loop runs between the activation and this check, so the old commands must be
        // destroyed during the activation itself.
        EXPECT_TRUE(before[i].isNull()) << COMMANDS[i] << ": the old one is gone";
        EXPECT_NE(CommandOf(module, COMMANDS[i]), nullptr) << COMMANDS[i];
    }
}

TEST_F(CommandControllerModuleTest, TheRootViewModelActivatesItsCommandModule)
{
    WavoretViewModel started;
    ASSERT_NE(started.CommandsController(), nullptr);
    // The module exists as soon as the root is constructed, but it stays without commands until
    // the root's modules are activated.
    EXPECT_EQ(started.CommandsController()->ContextCommands(), nullptr);
    ASSERT_TRUE(RunTask(started.ActivateModules(Common::AppStartTrigger::DEFAULT)));
    EXPECT_NE(started.CommandsController()->ContextCommands(), nullptr);
    EXPECT_TRUE(started.CommandsController()->PlaybackGeneralItemCommand()->CanExecute({}));
    // The helper must point at this root's module, not at one registered by an earlier activation.
    EXPECT_EQ(SurfaceMenuHelper::Instance().CommandController(), started.CommandsController());
}

} // namespace
} // namespace Wavoret::Testing
