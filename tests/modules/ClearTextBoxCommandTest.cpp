// The search box's clear command: it empties the shared query on every page and reloads only the
// dashboard and the radio page, once, also when the search module runs it for the emptied query.

#include "NavigationFixture.h"

#include "modules/command/CommandControllerModule.h"
#include "modules/search/GlobalSearchControllerModule.h"
#include "modules/surfacemenu/SurfaceMenuHelper.h"

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::FrameName;
using Shared::Command::Toolbar::ClearTextBoxCommand;
using Shared::Model::ActivePageKeeper;

class ClearTextBoxCommandTest : public NavigationFixture {
protected:
    // The command as the root view model's modules hold and run it.
    void SetUp() override
    {
        // The base goes first, since the modules are activated on the root view model it provides.
        NavigationFixture::SetUp();
        search.ActivateModule(root);
        root.CommandsController()->ActivateModule(root);
    }

    void TearDown() override
    {
        // Activating the command module registers it with this process-wide helper, so the pointer
        // is cleared before the fixture and its root go away.
        Shared::ViewModel::Modules::SurfaceMenu::SurfaceMenuHelper::Instance().SetCommandController(nullptr);
        NavigationFixture::TearDown();
    }

    // Looked up on each call, because another activation would replace the command object.
    ClearTextBoxCommand &Command() { return *root.CommandsController()->ClearTextBoxTextCommand(); }

    // Bound while the fixture is constructed, before SetUp, so the root must already have its
    // search module by then.
    Shared::ViewModel::Modules::Search::GlobalSearchControllerModule &search = *root.SearchController();
};

TEST_F(ClearTextBoxCommandTest, EmptiesTheQueryEverywhereAndReloadsOnlyTheDashboardAndTheRadioPage)
{
    const struct {
        FrameName page;
        const char *reloaded; // the command type of the one request, or none
    } rows[] = {
        {FrameName::DASHBOARD, "dashboard"}, {FrameName::RADIO, "radio"},  {FrameName::PODCAST, nullptr},
        {FrameName::SINGLE_RADIO, nullptr},  {FrameName::EPISODE, nullptr}, {FrameName::RECORD, nullptr},
    };
    for (const auto &row : rows) {
        const int page = static_cast<int>(row.page);
        ActivePageKeeper::Instance().set_ActivePage(row.page);
        // The empty query is the case where nothing is left to clear: the page must still reload,
        // and still only once.
        for (const char *query : {"rock", ""}) {
            // Requests add up across runs, so each of the twelve combinations starts from an empty
            // list.
            sent.clear();
            search.SetSpySearchQuery(QString::fromLatin1(query));
            Command().Execute({});
            // Checked before the split below, because the query is emptied even on pages that
            // reload nothing.
            EXPECT_EQ(search.SearchQuery(), QString()) << page << " '" << query << "'";
            if (row.reloaded == nullptr) {
                EXPECT_TRUE(sent.isEmpty()) << page << " '" << query << "'";
                continue;
            }
            // An assertion, not an expectation, because the next line indexes the first request.
            ASSERT_EQ(sent.size(), 1) << page << " '" << query << "': reloaded once";
            EXPECT_EQ(sent[0].commandType, QLatin1String(row.reloaded)) << page;
        }
    }
}

TEST_F(ClearTextBoxCommandTest, EmptyingTheSearchBoxReloadsThePageInFront)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::DASHBOARD);
    search.SetSearchQuery(QStringLiteral("ro"));
    // The command is not called here; setting an empty query must lead to the reload by itself.
    // The count covers both setters, so typing "ro" may not add a request of its own.
    search.SetSearchQuery(QString());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].commandType, QStringLiteral("dashboard"));
}

TEST_F(ClearTextBoxCommandTest, WithoutItsModulesItDoesNothing)
{
    // Only the second dependency is missing; the other two are the root's real ones.
    ClearTextBoxCommand lacking(root.FrameNavigator(), nullptr, root.SearchController());
    EXPECT_FALSE(lacking.CanExecute({}));
    EXPECT_TRUE(Command().CanExecute({}));
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    search.SetSpySearchQuery(QStringLiteral("rock"));
    // Run despite CanExecute being false, to show that Execute checks for itself. The radio page
    // and a non-empty query are set up first, so a reload or a cleared query would be noticed.
    lacking.Execute({});
    EXPECT_EQ(search.SearchQuery(), QStringLiteral("rock"));
    EXPECT_TRUE(sent.isEmpty());
}

} // namespace
} // namespace Wavoret::Testing
