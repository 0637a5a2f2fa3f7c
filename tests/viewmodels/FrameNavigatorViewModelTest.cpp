// The frame navigator: which names have a page, the data handed to the page in front instead of a
// new page, the console's frame, the overlaying pane, and navigation by a result's page key.

#include "FakeFrame.h"
#include "TempHome.h"

#include "viewmodels/FrameNavigatorViewModel.h"
#include "viewmodels/SplitViewState.h"

#include "common/settings/LocalSettings.h"
#include "model/base/BroadcastAnswer.h"

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::FrameName;
using Common::Settings::LocalSettings;
using Shared::ViewModel::FrameNavigatorViewModel;
using Shared::ViewModel::PageTypes;
using Shared::ViewModel::SplitViewState;
using Mode = SplitViewState::SplitViewDisplayMode;

// Built from the number of the name, so that each name has a page type of its own and a visit can
// be traced back to it.
QString PageOf(FrameName name)
{
    return QStringLiteral("page-%1").arg(static_cast<int>(name));
}

// A page type for every name, those without a page included.
PageTypes EveryName()
{
    PageTypes pages;
    // Counts through the numeric values from 0 to one past PROFILE. A name numbered higher than
    // that would be left out here and in the table test, which uses the same bound.
    for (int name = 0; name <= static_cast<int>(FrameName::PROFILE) + 1; ++name)
        pages.insert(static_cast<FrameName>(name), PageOf(static_cast<FrameName>(name)));
    return pages;
}

class FrameNavigatorTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // Every name gets a page type, so when a name is not navigated to, the navigator's own
        // choice is the reason and not a gap in the map.
        navigator.ActivateModule(&frame, &splitView, EveryName());
    }

    NavigationTriple Triple(const QString &key)
    {
        // Each call makes a new answer, so comparing Answer pointers shows which triple arrived,
        // even between triples with the same key.
        return {nullptr, std::make_shared<Types::Base::BroadcastAnswer>(), key};
    }

    // The navigator works on pointers to the frame and the split view. It is declared after them
    // and so destroyed before them; keep that order.
    FakeFrame frame;
    SplitViewState splitView;
    FrameNavigatorViewModel navigator;
};

TEST_F(FrameNavigatorTest, OnlyTheTenPagesOfTheTableAreNavigatedTo)
{
    // The calls go up through the numbers, so the expected list below is in the order of the enum.
    // The key "Radio" is the same in each call and must not affect the page chosen.
    for (int name = 0; name <= static_cast<int>(FrameName::PROFILE) + 1; ++name)
        navigator.NavigateTo(static_cast<FrameName>(name), Triple(QStringLiteral("Radio")));

    EXPECT_EQ(frame.VisitedTypes(),
              (QStringList{PageOf(FrameName::DASHBOARD), PageOf(FrameName::RADIO), PageOf(FrameName::PODCAST),
                           PageOf(FrameName::SINGLE_RADIO), PageOf(FrameName::EPISODE), PageOf(FrameName::RECORD),
                           PageOf(FrameName::SINGLE_LOCAL), PageOf(FrameName::SETTING), PageOf(FrameName::SIGNIN),
                           PageOf(FrameName::PROFILE)}));
}

TEST_F(FrameNavigatorTest, ThePageReceivesTheTripleAsGiven)
{
    // The key goes along unchanged as data; with NavigateTo the page is chosen by the name alone.
    const NavigationTriple triple = Triple(QStringLiteral("Play"));
    navigator.NavigateTo(FrameName::SINGLE_RADIO, triple);

    ASSERT_EQ(frame.visits.size(), 1);
    EXPECT_EQ(frame.visits[0].parameter.Answer, triple.Answer);
    EXPECT_EQ(frame.visits[0].parameter.PageKey, "Play");
}

TEST_F(FrameNavigatorTest, NothingHappensWithoutAFrameOrAPageType)
{
    // Never activated, so it has no frame to record a visit; the call only has to return without
    // touching one.
    FrameNavigatorViewModel idle;
    idle.NavigateTo(FrameName::DASHBOARD, Triple({}));

    PageTypes someMissing = EveryName();
    someMissing.remove(FrameName::RADIO);
    // An empty page type counts the same as a missing entry.
    someMissing[FrameName::PODCAST] = QString();
    navigator.ActivateModule(&frame, &splitView, someMissing);
    navigator.NavigateTo(FrameName::RADIO, Triple({}));
    navigator.NavigateTo(FrameName::PODCAST, Triple({}));

    // A later activation replaces the earlier one, so passing no frame takes away the one set in
    // SetUp, even though all page types are present.
    navigator.ActivateModule(nullptr, &splitView, EveryName());
    navigator.NavigateTo(FrameName::DASHBOARD, Triple({}));

    EXPECT_TRUE(frame.visits.isEmpty());
}

TEST_F(FrameNavigatorTest, APageInFrontThatTakesDataGetsItInsteadOfANewPage)
{
    frame.takesData = {PageOf(FrameName::SINGLE_RADIO)};
    // Data is handed over only when the target is already in front, its page accepts data and the
    // device is not the console. Each of the last three rows breaks one of these conditions.
    const struct {
        const char *name;
        DeviceFamily family;
        FrameName inFront;
        FrameName target;
        bool handedOver;
    } rows[] = {
        {"same page, takes data", DeviceFamily::DESKTOP, FrameName::SINGLE_RADIO, FrameName::SINGLE_RADIO, true},
        {"same page on a phone", DeviceFamily::MOBILE, FrameName::SINGLE_RADIO, FrameName::SINGLE_RADIO, true},
        {"same page, takes no data", DeviceFamily::DESKTOP, FrameName::RADIO, FrameName::RADIO, false},
        {"another page", DeviceFamily::DESKTOP, FrameName::SINGLE_RADIO, FrameName::RADIO, false},
        {"same page on the console", DeviceFamily::XBOX, FrameName::SINGLE_RADIO, FrameName::SINGLE_RADIO, false},
    };
    for (const auto &row : rows) {
        // Each row has its own frame, so the visit counts start from zero; the navigator has to be
        // activated again to work on it.
        FakeFrame rowFrame;
        rowFrame.takesData = frame.takesData;
        navigator.ActivateModule(&rowFrame, &splitView, EveryName());
        // Set after the activation, so the navigator has to take the device family into account at
        // the time of each navigation.
        LocalSettings::SetDeviceFamily(row.family);
        // The first page is opened on the frame directly, past the navigator, so it always counts
        // as one visit whatever the row's rules are.
        rowFrame.Navigate(PageOf(row.inFront), Triple({}));
        // The pointer stays valid after a new page is opened, because the frame keeps the old page
        // in its stack.
        FakePage *inFront = rowFrame.CurrentPage();

        const NavigationTriple triple = Triple(QStringLiteral("Play"));
        navigator.NavigateTo(row.target, triple);

        // Handing over leaves the one visit made above; opening a page makes it two.
        EXPECT_EQ(rowFrame.visits.size(), row.handedOver ? 1 : 2) << row.name;
        EXPECT_EQ(inFront->handedOver.size(), row.handedOver ? 1 : 0) << row.name;
        // The expectation above does not stop the test, so the list is checked again before its
        // first element is read.
        if (row.handedOver && !inFront->handedOver.isEmpty()) {
            EXPECT_EQ(inFront->handedOver[0].Answer, triple.Answer) << row.name;
        }
        EXPECT_EQ(rowFrame.CurrentPage()->PageType(), PageOf(row.target)) << row.name;
    }
}

TEST_F(FrameNavigatorTest, OnlyAnOverlayingPaneClosesAfterANewPage)
{
    // Lets the row that targets the page already in front hand its data over; the other targets
    // always open a new page.
    frame.takesData = {PageOf(FrameName::SINGLE_RADIO)};
    const struct {
        DeviceFamily family;
        Mode mode;
        FrameName target;
        bool paneOpenAfter;
    } rows[] = {
        {DeviceFamily::DESKTOP, Mode::Overlay, FrameName::RADIO, false},
        {DeviceFamily::DESKTOP, Mode::CompactOverlay, FrameName::RADIO, true},
        {DeviceFamily::DESKTOP, Mode::Inline, FrameName::RADIO, true},
        {DeviceFamily::DESKTOP, Mode::CompactInline, FrameName::RADIO, true},
        // handed to the page in front: no navigation, the pane stays
        {DeviceFamily::DESKTOP, Mode::Overlay, FrameName::SINGLE_RADIO, true},
        // the console has no pane of the main page's
        {DeviceFamily::XBOX, Mode::Overlay, FrameName::RADIO, true},
    };
    for (const auto &row : rows) {
        LocalSettings::SetDeviceFamily(row.family);
        // Puts the single station in front for each row. The pane is opened only after that, since
        // this navigation may itself close it under the mode left by the previous row.
        navigator.NavigateTo(FrameName::SINGLE_RADIO, Triple({}));
        splitView.set_DisplayMode(row.mode);
        splitView.set_IsPaneOpen(true);

        navigator.NavigateTo(row.target, Triple({}));

        EXPECT_EQ(splitView.IsPaneOpen(), row.paneOpenAfter)
            << static_cast<int>(row.family) << " " << static_cast<int>(row.mode) << " " << static_cast<int>(row.target);
    }
}

TEST_F(FrameNavigatorTest, APageKeyNamesThePage)
{
    const struct {
        const char *key;
        FrameName page;
    } rows[] = {
        {"Radio", FrameName::RADIO},
        {"Play", FrameName::SINGLE_RADIO},
        {"Podcast", FrameName::PODCAST},
        {"Episode", FrameName::EPISODE},
        {"RecordPage", FrameName::RECORD},
        {"ProfilePage", FrameName::PROFILE},
        {"SigninPage", FrameName::SIGNIN},
        {"SingleLocalPage", FrameName::SINGLE_LOCAL},
    };
    // The frame takes no data here, so each key opens a new page and the last visit belongs to the
    // current row.
    for (const auto &row : rows) {
        const NavigationTriple triple = Triple(QString::fromLatin1(row.key));
        EXPECT_TRUE(navigator.NavigateByPageKey(triple)) << row.key;
        ASSERT_FALSE(frame.visits.isEmpty());
        EXPECT_EQ(frame.visits.last().pageType, PageOf(row.page)) << row.key;
        EXPECT_EQ(frame.visits.last().parameter.Answer, triple.Answer) << row.key;
    }

    const qsizetype before = frame.visits.size();
    // Keys must match exactly, so "radio" in lower case fails. "Dashboard", the key a dashboard
    // search returns, names no page to open here either, and the setting page is not reached by
    // "Settings".
    for (const char *key : {"Dashboard", "", "radio", "Settings"})
        EXPECT_FALSE(navigator.NavigateByPageKey(Triple(QString::fromLatin1(key)))) << key;
    EXPECT_EQ(frame.visits.size(), before);
}

} // namespace
} // namespace Wavoret::Testing
