// The navigation helper: how a list answer becomes groups with typed headers, which breadcrumb a page
// shows, the search breadcrumb, and which form of the answer a page shows under each layout.

#include "modules/model/pagestate/PodcastPageStateModel.h"
#include "modules/model/pagestate/RadioPageStateModel.h"
#include "modules/navigation/NavigationHelper.h"

#include "TempHome.h"
#include "common/settings/ApplicationSettings.h"
#include "model/base/BroadcastFavoritesListView.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioBlackListView.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Wavoret::Types;
using Wavoret::Common::HeaderGroupType;
using Wavoret::Common::Settings::ApplicationSettings;
using Wavoret::Model::NewRecordList;
using Wavoret::Shared::Model::PageStateModel::BasePageStateModel;
using Wavoret::Shared::Model::PageStateModel::PodcastPageStateModel;
using Wavoret::Shared::Model::PageStateModel::RadioPageStateModel;
using Wavoret::Shared::ViewModel::Modules::Navigation::NavigationHelper;

namespace {

// One letter per entry: R station, P podcast, E episode (tiles); H label, G genre label, D episode
// detail item (headers, named h0, h1, ... in order); 0 a null entry.
std::shared_ptr<Base::BroadcastListView> Answer(const char *entries)
{
    // Turns a short string into a service answer, so a grouping case can be read at a glance.
    // "RHP" gives a station, a header named h0 and a podcast, in that order.
    auto answer = std::make_shared<Base::BroadcastListView>();
    int headers = 0;
    for (const char *c = entries; *c != '\0'; ++c) {
        std::shared_ptr<Base::BroadcastBaseItem> item;
        switch (*c) {
        case 'R': item = std::make_shared<Radio::BroadcastRadioListItem>(); break;
        case 'P': item = std::make_shared<Podcast::Podcast::BroadcastPodcastPodcastListItem>(); break;
        case 'E': item = std::make_shared<Podcast::Episode::BroadcastPodcastEpisodeListItem>(); break;
        case 'H': item = std::make_shared<Base::BroadcastLabelItem>(); break;
        case 'G': item = std::make_shared<Radio::BroadcastRadioGenreItem>(); break;
        case 'D': item = std::make_shared<Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(); break;
        // Leaves the item null, which is how the letter 0 becomes a null entry.
        default: break;
        }
        // Only the header letters get a name, numbered among themselves: in "HRH" the headers are
        // h0 and h1 although the second is the third entry. The first half of the condition keeps
        // a null entry from being dereferenced.
        if (item && QByteArray("HGD").contains(*c))
            item->set_text(QStringLiteral("h%1").arg(headers++));
        answer->Data()->append(item);
    }
    return answer;
}

QString TypeName(HeaderGroupType type)
{
    // The switch names each type without a default. A value outside these would show as a question
    // mark in the comparison and not pass for one of them.
    switch (type) {
    case HeaderGroupType::HEADER_WITHOUT_LINE: return QStringLiteral("NONE");
    case HeaderGroupType::HEADER_WITH_BOTH_LINE: return QStringLiteral("BOTH");
    case HeaderGroupType::HEADER_WITH_TOP_LINE: return QStringLiteral("TOP");
    case HeaderGroupType::HEADER_WITH_BOTTOM_LINE: return QStringLiteral("BOTTOM");
    case HeaderGroupType::HEADER_WITH_EMPTY_SPACE: return QStringLiteral("SPACE");
    }
    return QStringLiteral("?");
}

// Each group as title (- when empty) / header type / number of tiles.
QString Describe(const NavigationHelper::Groups &groups)
{
    // Puts a whole group list into one line, so a case compares layout, header types and tile
    // counts together. A header between stations reads "h0/BOTH/0".
    QStringList parts;
    for (const auto &group : *groups) {
        const QString title = group->Title().isEmpty() ? QStringLiteral("-") : group->Title();
        const QString type = group->HeaderItem() ? TypeName(group->HeaderItem()->headerGroupType()) : QStringLiteral("null");
        // A group with no item list shows -1, apart from 0 for an empty list; a group without a
        // header item shows null as its type.
        parts << QStringLiteral("%1/%2/%3").arg(title, type).arg(group->Items() ? group->Items()->size() : -1);
    }
    return parts.join(QLatin1Char(' '));
}

// The entries use the letters of Answer, the groups the notation of Describe.
struct GroupingCase {
    const char *entries;
    const char *groups;
};

class Grouping : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(Grouping, HeadersStandAloneAndTypedByTheirNeighbours)
{
    EXPECT_EQ(Describe(NavigationHelper::ConstructGroupLayout(*Answer(GetParam().entries))),
              QString::fromLatin1(GetParam().groups));
}

// These cases follow one pattern. A header has a top line when tiles stand before it, and a bottom
// line when it is the first group or another group follows. So in "HHH" the middle header gets
// only the bottom line and the last one none, while in "RHH" the first header gets both. Tiles in
// a row share one group, whose blank header has the type SPACE.
INSTANTIATE_TEST_SUITE_P(Answers, Grouping, ::testing::Values(
    GroupingCase{"", ""},
    GroupingCase{"RPE", "-/SPACE/3"},
    GroupingCase{"RRHR", "-/SPACE/2 h0/BOTH/0 -/SPACE/1"},
    GroupingCase{"HHH", "h0/BOTTOM/0 h1/BOTTOM/0 h2/NONE/0"},
    GroupingCase{"H", "h0/BOTTOM/0"},
    GroupingCase{"HR", "h0/BOTTOM/0 -/SPACE/1"},
    GroupingCase{"RH", "-/SPACE/1 h0/TOP/0"},
    GroupingCase{"RHH", "-/SPACE/1 h0/BOTH/0 h1/NONE/0"},
    GroupingCase{"HRHRH", "h0/BOTTOM/0 -/SPACE/1 h1/BOTH/0 -/SPACE/1 h2/TOP/0"},
    // labels of derived kinds and non-tile entries are headers too
    GroupingCase{"GRDE", "h0/BOTTOM/0 -/SPACE/1 h1/BOTH/0 -/SPACE/1"},
    // a null entry from the service neither splits a run nor becomes a group
    GroupingCase{"R0R", "-/SPACE/2"},
    GroupingCase{"0", ""}));

TEST(GroupLayout, KeepsTheAnswersEntriesAndGivesHeaderlessGroupsABlankHeader)
{
    auto answer = Answer("RHP");
    const auto groups = NavigationHelper::ConstructGroupLayout(*answer);
    // Stops the test if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(groups->size(), 3);
    // Compares the pointers: groups hold the answer's own entries and not copies, so a change to
    // an entry shows in both places.
    EXPECT_EQ(groups->at(0)->Items()->at(0), answer->Data()->at(0));
    EXPECT_EQ(groups->at(1)->HeaderItem(), answer->Data()->at(1));
    EXPECT_EQ(groups->at(2)->Items()->at(0), answer->Data()->at(2));

    // The first group came from a tile and had no header of its own. The one made for it has -1
    // for both marks, which tells it apart from an entry whose mark is simply 0.
    const auto &blank = *groups->at(0)->HeaderItem();
    EXPECT_EQ(blank.IsFavorite(), -1);
    EXPECT_EQ(blank.IsPinned(), -1);
    EXPECT_EQ(blank.text(), QStringLiteral(""));

    // Without a data list the result is an empty list and not null, so callers can go through it
    // unchecked.
    answer->set_Data(nullptr);
    EXPECT_TRUE(NavigationHelper::ConstructGroupLayout(*answer)->isEmpty());
}

TEST(GroupTypes, TypesTheGivenListInPlace)
{
    // The group has neither header nor items. Typing it adds the blank header but no item list,
    // which is why the description ends in -1.
    auto groups = NewRecordList<Base::BroadcastHomeGroupStructure>();
    groups->append(std::make_shared<Base::BroadcastHomeGroupStructure>());
    // The same list comes back, so a caller may use the return value or the list it passed in.
    EXPECT_EQ(NavigationHelper::SetGroupTypes(groups), groups);
    EXPECT_EQ(Describe(groups), QStringLiteral("-/SPACE/-1"));
}

std::shared_ptr<Base::BroadcastBreadcrumb> Crumb(const QString &text)
{
    auto crumb = std::make_shared<Base::BroadcastBreadcrumb>();
    crumb->set_text(text);
    return crumb;
}

// Ties a list type to the breadcrumb text expected for it. The name becomes the ending of the test
// name, so it has to be unique and free of spaces.
struct DefaultCrumbCase {
    const char *name;
    const QMetaObject *type;
    const char *text;
};

class DefaultBreadcrumb : public ::testing::TestWithParam<DefaultCrumbCase> {};

TEST_P(DefaultBreadcrumb, IsNamedByTheExactListType)
{
    const QString expected = QString::fromLatin1(GetParam().text);
    // A missing list and an empty one are treated alike. The result is dereferenced at once, so a
    // breadcrumb object must come back even when its text is empty.
    EXPECT_EQ(NavigationHelper::GetLatestBreadcrumb(nullptr, GetParam().type)->text(), expected);
    EXPECT_EQ(NavigationHelper::GetLatestBreadcrumb(NewRecordList<Base::BroadcastBreadcrumb>(), GetParam().type)->text(),
              expected);
    // a null last entry from the service gives the default too
    auto broken = NewRecordList<Base::BroadcastBreadcrumb>();
    // A usable entry before the null one is not taken in its place: only the last position counts,
    // and a null there leads to the default text.
    broken->append(Crumb(QStringLiteral("first")));
    broken->append(nullptr);
    EXPECT_EQ(NavigationHelper::GetLatestBreadcrumb(broken, GetParam().type)->text(), expected);
}

// The type must match exactly. The black list is a kind of radio list, but its default text is
// empty, as it is for the base list and for no type at all.
INSTANTIATE_TEST_SUITE_P(ListTypes, DefaultBreadcrumb, ::testing::Values(
    DefaultCrumbCase{"Radio", &Radio::BroadcastRadioListView::staticMetaObject, "Radio"},
    DefaultCrumbCase{"Favorites", &Base::BroadcastFavoritesListView::staticMetaObject, "Radio"},
    DefaultCrumbCase{"Podcast", &Podcast::Podcast::BroadcastPodcastListView::staticMetaObject, "Podcast"},
    DefaultCrumbCase{"Search", &GlobalSearch::GlobalSearchListView::staticMetaObject, "Search"},
    DefaultCrumbCase{"DerivedFromRadio", &Radio::BroadcastRadioBlackListView::staticMetaObject, ""},
    DefaultCrumbCase{"Base", &Base::BroadcastListView::staticMetaObject, ""},
    DefaultCrumbCase{"NoType", nullptr, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LatestBreadcrumb, IsTheLastOfTheList)
{
    auto crumbs = NewRecordList<Base::BroadcastBreadcrumb>();
    crumbs->append(Crumb(QStringLiteral("Genres")));
    crumbs->append(Crumb(QStringLiteral("Jazz")));
    // Compares the pointer, so it must be the list's own last entry. The type given here would
    // have the default "Radio", which a filled list overrules.
    EXPECT_EQ(NavigationHelper::GetLatestBreadcrumb(crumbs, &Radio::BroadcastRadioListView::staticMetaObject),
              crumbs->last());
}

TEST(SearchBreadcrumb, OnlyASearchAnswerWithoutBreadcrumbsAndWithAQueryGetsOne)
{
    const auto *search = &GlobalSearch::GlobalSearchListView::staticMetaObject;
    // A null list counts as an answer without breadcrumbs; a new list with the single search entry
    // is returned for it.
    const auto added = NavigationHelper::AddSearchBreadcrumb(nullptr, search, QStringLiteral("jazz"));
    ASSERT_TRUE(added);
    ASSERT_EQ(added->size(), 1);
    EXPECT_EQ(added->at(0)->text(), QStringLiteral("Search: jazz"));

    // An empty list is not the same as a null one: it comes back as it is, without a search entry.
    const auto empty = NewRecordList<Base::BroadcastBreadcrumb>();
    EXPECT_EQ(NavigationHelper::AddSearchBreadcrumb(empty, search, QStringLiteral("jazz")), empty);
    EXPECT_TRUE(empty->isEmpty());
    // With no query there is nothing to name, so the null list is handed back and no entry reading
    // "Search: " appears.
    EXPECT_EQ(NavigationHelper::AddSearchBreadcrumb(nullptr, search, QStringLiteral("")), nullptr);
    EXPECT_EQ(NavigationHelper::AddSearchBreadcrumb(nullptr, &Radio::BroadcastRadioListView::staticMetaObject,
                                                    QStringLiteral("jazz")),
              nullptr);
}

// The layout style is an application setting, so these tests run in a temporary home and leave the
// user's own settings alone.
class PageLayout : public Wavoret::Testing::TempHomeTest {};

// Goes from tiles to list and back on one page, since the point is what each layout clears of the
// other. The first step sets no style and so relies on tiles being the default.
TEST_F(PageLayout, TilesShowTheGroupsAndListShowsTheAnswerAndEachClearsTheOther)
{
    RadioPageStateModel page;
    // Connected before the first answer, so it records the notifications of all three steps for
    // the comparison at the end.
    QSignalSpy raised(&page, &BasePageStateModel::PropertyChanged);
    const auto source = page.ServerItemsCollectionViewSource();

    // One header and two stations form two groups, h0 and the pair of tiles, which is the row
    // count expected below.
    auto tiles = Answer("HRR");
    NavigationHelper::ConstructPageDueLayout(tiles, page);
    EXPECT_EQ(page.InternalListViewData(), tiles);
    EXPECT_EQ(page.ListViewAnswer(), nullptr);
    ASSERT_TRUE(source->HasSource());
    EXPECT_EQ(source->rowCount(), 2);

    ApplicationSettings::SetLayoutStyle(QStringLiteral("List"));
    auto list = Answer("RR");
    NavigationHelper::ConstructPageDueLayout(list, page);
    // The answer is kept as the page's internal data in both layouts; only the form shown changes.
    // In the list layout the grouped source is emptied.
    EXPECT_EQ(page.InternalListViewData(), list);
    EXPECT_EQ(page.ListViewAnswer(), list);
    EXPECT_FALSE(source->HasSource());

    ApplicationSettings::SetLayoutStyle(QStringLiteral("Tiles"));
    NavigationHelper::ConstructPageDueLayout(tiles, page);
    EXPECT_EQ(page.ListViewAnswer(), nullptr);
    EXPECT_TRUE(source->HasSource());

    QStringList names;
    for (const auto &args : raised)
        names << args.at(0).toString();
    // The first step raises only InternalListViewData, because ListViewAnswer was already null and
    // did not change. The second sets it and the third clears it, so each of these raises both
    // names.
    EXPECT_EQ(names, (QStringList{"InternalListViewData", "InternalListViewData", "ListViewAnswer",
                                  "InternalListViewData", "ListViewAnswer"}));
    // A radio page leaves the answer's title blank, unlike the podcast page in the next test.
    EXPECT_EQ(tiles->title(), QStringLiteral(""));
}

TEST_F(PageLayout, APodcastPageTitlesItsAnswerAndANullAnswerChangesNothing)
{
    PodcastPageStateModel page;
    auto answer = Answer("P");
    NavigationHelper::ConstructPageDueLayout(answer, page);
    // The title is written into the answer that was passed in, so anything else holding that
    // answer sees it too.
    EXPECT_EQ(answer->title(), QStringLiteral("Podcasts"));

    // A null answer does not empty the page: the earlier one stays in place.
    NavigationHelper::ConstructPageDueLayout(nullptr, page);
    EXPECT_EQ(page.InternalListViewData(), answer);
}

} // namespace
