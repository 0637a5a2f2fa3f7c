// The selectors' choices for every kind of directory entry on each device family: the keys of the
// tile and list templates, the tile spans and margins, the list rows' container styles, the group
// header styles and the breadcrumb templates.

#include "TempHome.h"
#include "engine/download/DownloadSticker.h"
#include "model/base/BroadcastBreadcrumb.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/media/MediaArtistExtended.h"
#include "model/podcast/BroadcastPodcastCategoryItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioCountryItem.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "views/selectors/BreadcrumbTemplateSelector.h"
#include "views/selectors/GroupStyleHeaderTemplateSelector.h"
#include "views/selectors/ListItemContainerSelector.h"
#include "views/selectors/ListItemTemplateSelector.h"
#include "views/selectors/TileItemTemplateSelector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace Wavoret::Testing {
namespace {

using namespace Types;
using Common::AppWorkingMode;
using Common::DeviceFamily;
using Common::FrameName;
using Common::HeaderGroupType;
using Shared::Templates::TileItemTemplateSelector;

using Make = std::function<std::shared_ptr<QObject>()>;

// Returns a maker and not an entry, so the case tables hold only recipes and each row builds its
// own fresh object when it is run. T needs a default constructor and set_customStyle.
template <class T>
Make Entry(const char *customStyle = "")
{
    // Only the pointer to the style is captured, not its characters, so it must outlive the maker.
    // The string literals used in the tables do.
    return [customStyle] {
        auto entry = std::make_shared<T>();
        entry->set_customStyle(QString::fromLatin1(customStyle));
        return entry;
    };
}

// A sticker is constructed with a status, which Entry cannot pass because it makes its objects
// without arguments. Each call gets a new status too, so no two rows share one.
Make Download()
{
    return [] { return std::make_shared<Downloader::DownloadSticker>(std::make_shared<LivingItems::ControllerStatus>()); };
}

// A local entry whose file has the type; no file at all for -1.
Make LocalFile(int fileType)
{
    // A new local entry already has a file, whose type is set in place; only a negative number
    // takes the file away. Type 0 thus means a file of no type, which is a different case from no
    // file.
    return [fileType] {
        auto entry = std::make_shared<Local::BroadcastLocalListItem>();
        if (fileType < 0) {
            entry->set_file(nullptr);
        } else {
            entry->file()->set_fileType(fileType);
        }
        return entry;
    };
}

// The maker hands out a null pointer, so the selectors can be tried with a null row in the same
// tables as real entries.
Make Nothing()
{
    return [] { return std::shared_ptr<QObject>(); };
}

// The same label occurs on several families, so the family's number is needed to tell which row
// failed.
std::string Trace(const char *what, DeviceFamily family)
{
    return std::string(what) + " on family " + std::to_string(static_cast<int>(family));
}

// All twelve numbers differ, so a margin of the wrong family or with exchanged sides cannot pass
// for the right one.
const TileItemTemplateSelector::Margins MARGINS{QMarginsF(1, 2, 3, 4), QMarginsF(5, 6, 7, 8), QMarginsF(9, 10, 11, 12)};

// A row shared by the selectors that choose by entry and device family alone. Those that also need
// a working mode or a page have row types of their own.
struct KeyCase {
    const char *what;
    Make make;
    DeviceFamily family;
    const char *key; // null for no template or style
};

// Taking the table by reference to an array lets N be deduced, so the callers can leave the number
// of rows out. The selector comes as a function, which lets member calls and static functions run
// through the same loop.
template <std::size_t N>
void ExpectKeys(const KeyCase (&cases)[N], const std::function<QString(const QObject *, DeviceFamily)> &select)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(Trace(c.what, c.family));
        // The entry made here is a temporary whose shared pointer lives until the end of the full
        // expression, so the raw pointer stays valid while select runs. A null key becomes a null
        // QString, which compares equal to an empty one: such a row expects that no key is
        // returned.
        EXPECT_EQ(select(c.make().get(), c.family), QString::fromLatin1(c.key));
    }
}

TEST(TileItemTemplateSelectorTest, TheTemplateFollowsTheKindTheCustomStyleAndTheDeviceFamily)
{
    // The style "small" gives stations and podcasts the fake item on every family tried, but an
    // episode ignores it and keeps its own template. "large" matters only for a station on a
    // phone; a large podcast there gets the regular phone template. TABLET and UNKNOWN count as
    // desktop. A download has no phone template and takes the desktop one. The plain entry is
    // General except on a phone, and a null row is treated like it.
    const KeyCase cases[] = {
        {"small station", Entry<Radio::BroadcastRadioListItem>("small"), DeviceFamily::DESKTOP,
         "GridViewItem_SpacedTileItemTemplate_General_FakeItem"},
        {"small station", Entry<Radio::BroadcastRadioListItem>("small"), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_General_FakeItem"},
        {"small station", Entry<Radio::BroadcastRadioListItem>("small"), DeviceFamily::XBOX,
         "GridViewItem_SpacedTileItemTemplate_General_FakeItem"},
        {"large station", Entry<Radio::BroadcastRadioListItem>("large"), DeviceFamily::MOBILE,
         "GridViewItem_SpacedLargeTileItemTemplate_Phone_RadioItem"},
        {"large station", Entry<Radio::BroadcastRadioListItem>("large"), DeviceFamily::DESKTOP,
         "GridViewItem_SpacedTileItemTemplate_Desktop_RadioItem"},
        {"large station", Entry<Radio::BroadcastRadioListItem>("large"), DeviceFamily::XBOX,
         "GridViewItem_SpacedTileItemTemplate_Xbox_RadioItem"},
        {"station", Entry<Radio::BroadcastRadioListItem>(), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_Phone_RadioItem"},
        {"station", Entry<Radio::BroadcastRadioListItem>(), DeviceFamily::TABLET,
         "GridViewItem_SpacedTileItemTemplate_Desktop_RadioItem"},
        {"station", Entry<Radio::BroadcastRadioListItem>(), DeviceFamily::UNKNOWN,
         "GridViewItem_SpacedTileItemTemplate_Desktop_RadioItem"},
        {"small podcast", Entry<Podcast::Podcast::BroadcastPodcastPodcastListItem>("small"), DeviceFamily::XBOX,
         "GridViewItem_SpacedTileItemTemplate_General_FakeItem"},
        {"large podcast", Entry<Podcast::Podcast::BroadcastPodcastPodcastListItem>("large"), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_Phone_PodcastItem"},
        {"episode", Entry<Podcast::Episode::BroadcastPodcastEpisodeListItem>(), DeviceFamily::XBOX,
         "GridViewItem_SpacedTileItemTemplate_Xbox_EpisodeItem"},
        {"small episode", Entry<Podcast::Episode::BroadcastPodcastEpisodeListItem>("small"), DeviceFamily::DESKTOP,
         "GridViewItem_SpacedTileItemTemplate_Desktop_EpisodeItem"},
        {"episode of a podcast", Entry<Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_General_EpisodeItem"},
        {"pinned", Entry<Base::BroadcastPinnedItem>(), DeviceFamily::DESKTOP,
         "GridViewItem_SpacedTileItemTemplate_Desktop_PinnedItem"},
        {"pinned", Entry<Base::BroadcastPinnedItem>(), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_Phone_PinnedItem"},
        {"favourite list", Entry<Base::BroadcastFavListItem>(), DeviceFamily::XBOX,
         "GridViewItem_SpacedTileItemTemplate_Xbox_FavoriteItem"},
        {"podcast category", Entry<Podcast::Podcast::BroadcastPodcastCategoryItem>(), DeviceFamily::DESKTOP,
         "GridViewItem_SpacedTileItemTemplate_Desktop_LabelItem"},
        {"genre", Entry<Radio::BroadcastRadioGenreItem>(), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_Phone_LabelItem"},
        {"local file", Entry<Local::BroadcastLocalListItem>(), DeviceFamily::XBOX,
         "GridViewItem_SpacedTileItemTemplate_Xbox_LocalItem"},
        {"download", Download(), DeviceFamily::MOBILE, "GridViewItem_SpacedTileItemTemplate_Desktop_DownloadingItem"},
        {"download", Download(), DeviceFamily::XBOX, "GridViewItem_SpacedTileItemTemplate_Xbox_DownloadingItem"},
        {"artist", Entry<Media::MediaArtistExtended>(), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_Phone_MediaArtistItem"},
        {"plain entry", Entry<Base::BroadcastBaseItem>(), DeviceFamily::DESKTOP,
         "GridViewItem_SpacedTileItemTemplate_General_UnknownItem"},
        {"plain entry", Entry<Base::BroadcastBaseItem>(), DeviceFamily::MOBILE,
         "GridViewItem_SpacedTileItemTemplate_Phone_UnknownItem"},
        {"plain entry", Entry<Base::BroadcastBaseItem>(), DeviceFamily::XBOX,
         "GridViewItem_SpacedTileItemTemplate_General_UnknownItem"},
        {"null row", Nothing(), DeviceFamily::MOBILE, "GridViewItem_SpacedTileItemTemplate_Phone_UnknownItem"},
    };
    // The selector needs margins to be constructed, though this test looks at no margin.
    const TileItemTemplateSelector selector(MARGINS);
    // The lambda fits the tile selector to the shared loop: it fixes the working mode to ONLINE
    // and keeps only the key out of the choice. Spans and margins are checked by the next two
    // tests.
    ExpectKeys(cases, [&](const QObject *item, DeviceFamily family) {
        return selector.SelectTemplateCore(item, family, AppWorkingMode::ONLINE).templateKey;
    });
}

TEST(TileItemTemplateSelectorTest, SpansFollowTheCustomStyleAndARecordingsTileFillsAnOfflinePhoneRow)
{
    // Spans depend on the working mode as well, and two numbers are expected instead of a key, so
    // KeyCase does not fit.
    struct SpanCase {
        const char *what;
        Make make;
        DeviceFamily family;
        AppWorkingMode mode;
        int columnSpan;
        int rowSpan;
    };
    using enum AppWorkingMode;
    // One maker serves all the recordings rows, which therefore differ only in family and mode;
    // each row still builds its own label.
    const Make recordings = Entry<Base::BroadcastLabelItem>("recordinghome");
    // "large" gives 2 by 2 on any kind and family tried, even on the desktop, where it does not
    // change the template. It is compared exactly, so "Large" stays 1 by 1. "recordinghome" is 2
    // columns wide and 1 row high, and grows to 3 columns only on a phone whose mode is not
    // ONLINE. UNKNOWN counts as not online there, while the desktop and the Xbox keep 2 columns
    // even offline.
    const SpanCase cases[] = {
        {"plain station", Entry<Radio::BroadcastRadioListItem>(), DeviceFamily::DESKTOP, ONLINE, 1, 1},
        {"small station", Entry<Radio::BroadcastRadioListItem>("small"), DeviceFamily::MOBILE, ONLINE, 1, 1},
        {"large station", Entry<Radio::BroadcastRadioListItem>("large"), DeviceFamily::MOBILE, ONLINE, 2, 2},
        {"large station", Entry<Radio::BroadcastRadioListItem>("large"), DeviceFamily::DESKTOP, ONLINE, 2, 2},
        {"large label", Entry<Base::BroadcastLabelItem>("large"), DeviceFamily::XBOX, ONLINE, 2, 2},
        {"\"Large\" station", Entry<Radio::BroadcastRadioListItem>("Large"), DeviceFamily::DESKTOP, ONLINE, 1, 1},
        {"recordings label", recordings, DeviceFamily::MOBILE, OFFLINE_DUE_TO_INTERNET_PROBLEMS, 3, 1},
        {"recordings label", recordings, DeviceFamily::MOBILE, OFFLINE_DUE_TO_SERVER_PROBLEMS, 3, 1},
        {"recordings label", recordings, DeviceFamily::MOBILE, UNKNOWN, 3, 1},
        {"recordings label", recordings, DeviceFamily::MOBILE, ONLINE, 2, 1},
        {"recordings label", recordings, DeviceFamily::DESKTOP, OFFLINE_DUE_TO_INTERNET_PROBLEMS, 2, 1},
        {"recordings label", recordings, DeviceFamily::XBOX, OFFLINE_DUE_TO_SERVER_PROBLEMS, 2, 1},
        {"null row", Nothing(), DeviceFamily::MOBILE, ONLINE, 1, 1},
        {"breadcrumb", [] { return std::make_shared<Base::BroadcastBreadcrumb>(); }, DeviceFamily::DESKTOP, ONLINE, 1, 1},
    };
    const TileItemTemplateSelector selector(MARGINS);
    for (const auto &c : cases) {
        // The mode is added to the trace because several recordings rows have the same label and
        // family and differ in nothing else.
        SCOPED_TRACE(Trace(c.what, c.family) + " in mode " + std::to_string(static_cast<int>(c.mode)));
        // The choice is returned by value and no longer needs the entry, which is gone after this
        // statement. Both spans are then checked separately, so a failure shows which of them is
        // wrong.
        const auto choice = selector.SelectTemplateCore(c.make().get(), c.family, c.mode);
        EXPECT_EQ(choice.columnSpan, c.columnSpan);
        EXPECT_EQ(choice.rowSpan, c.rowSpan);
    }
}

TEST(TileItemTemplateSelectorTest, TheMarginIsTheDeviceFamilysOwn)
{
    const TileItemTemplateSelector selector(MARGINS);
    // The first pair of parentheses builds the maker, the second calls it. The station is held
    // here because all four calls below use the same raw pointer.
    const auto station = Entry<Radio::BroadcastRadioListItem>()();
    // With entry and mode held fixed, only the family can change the margin.
    const auto margin = [&](DeviceFamily family) {
        return selector.SelectTemplateCore(station.get(), family, AppWorkingMode::ONLINE).margin;
    };
    EXPECT_EQ(margin(DeviceFamily::MOBILE), MARGINS.phone);
    EXPECT_EQ(margin(DeviceFamily::XBOX), MARGINS.xbox);
    EXPECT_EQ(margin(DeviceFamily::DESKTOP), MARGINS.desktop);
    // A family without a margin of its own falls back to the desktop's, just as its templates do.
    EXPECT_EQ(margin(DeviceFamily::SURFACEHUB), MARGINS.desktop);
}

TEST(ListItemTemplateSelectorTest, TheTemplateFollowsTheKindTheFileTypeAndTheDeviceFamily)
{
    // For a local entry the file type decides: 3 gives the downloaded episode, while 0, 1, 2 and a
    // missing file all give the recorded stream, so the selector must cope with an entry that has
    // no file. The lists differ from the tiles in places: a favourite list is shown as a label, a
    // download has a phone template, and an unknown kind or a null row gets the General template
    // even on a phone or an Xbox. An episode of a podcast is General here too.
    const KeyCase cases[] = {
        {"station", Entry<Radio::BroadcastRadioListItem>(), DeviceFamily::MOBILE,
         "ListViewItem_ListItemTemplate_Phone_RadioItem"},
        {"podcast", Entry<Podcast::Podcast::BroadcastPodcastPodcastListItem>(), DeviceFamily::XBOX,
         "ListViewItem_ListItemTemplate_Xbox_PodcastItem"},
        {"episode", Entry<Podcast::Episode::BroadcastPodcastEpisodeListItem>(), DeviceFamily::DESKTOP,
         "ListViewItem_ListItemTemplate_Desktop_EpisodeItem"},
        {"pinned", Entry<Base::BroadcastPinnedItem>(), DeviceFamily::DESKTOP,
         "ListViewItem_ListItemTemplate_Desktop_PinnedItem"},
        {"podcast category", Entry<Podcast::Podcast::BroadcastPodcastCategoryItem>(), DeviceFamily::MOBILE,
         "ListViewItem_ListItemTemplate_Phone_LabelItem"},
        {"favourite list", Entry<Base::BroadcastFavListItem>(), DeviceFamily::XBOX,
         "ListViewItem_ListItemTemplate_Xbox_LabelItem"},
        {"country", Entry<Radio::BroadcastRadioCountryItem>(), DeviceFamily::DESKTOP,
         "ListViewItem_ListItemTemplate_Desktop_LabelItem"},
        {"episode of a podcast", Entry<Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(), DeviceFamily::XBOX,
         "ListViewItem_ListItemTemplate_General_EpisodeItem"},
        {"download", Download(), DeviceFamily::MOBILE, "ListViewItem_ListItemTemplate_Phone_DownloadingItem"},
        {"downloaded episode", LocalFile(3), DeviceFamily::DESKTOP,
         "ListViewItem_ListItemTemplate_Desktop_DownloadedEpisodeItem"},
        {"downloaded episode", LocalFile(3), DeviceFamily::MOBILE,
         "ListViewItem_ListItemTemplate_Phone_DownloadedEpisodeItem"},
        {"cut song", LocalFile(1), DeviceFamily::XBOX, "ListViewItem_ListItemTemplate_Xbox_RecordedStreamItem"},
        {"continuous recording", LocalFile(2), DeviceFamily::DESKTOP,
         "ListViewItem_ListItemTemplate_Desktop_RecordedStreamItem"},
        {"local file of no type", LocalFile(0), DeviceFamily::MOBILE,
         "ListViewItem_ListItemTemplate_Phone_RecordedStreamItem"},
        {"local entry without file", LocalFile(-1), DeviceFamily::DESKTOP,
         "ListViewItem_ListItemTemplate_Desktop_RecordedStreamItem"},
        {"artist", Entry<Media::MediaArtist>(), DeviceFamily::MOBILE, "ListViewItem_ListItemTemplate_General_UnknownItem"},
        {"null row", Nothing(), DeviceFamily::XBOX, "ListViewItem_ListItemTemplate_General_UnknownItem"},
    };
    // SelectTemplateCore is static and already has the signature the loop expects, so no selector
    // object is needed, unlike for the tiles with their margins.
    ExpectKeys(cases, Shared::Templates::ListItemTemplateSelector::SelectTemplateCore);
}

TEST(ListItemContainerSelectorTest, PlayableEntriesGetTheRegularRowAndAllOthersTheNavigationRow)
{
    // Five kinds get the regular row: stations, podcasts, both kinds of episode and local files.
    // Everything else falls to the navigation row, a download and a null row included, so a new
    // playable kind has to be added to the selector to get the regular one. The family changes
    // only the middle part of the key, and TABLET again counts as desktop.
    const KeyCase cases[] = {
        {"station", Entry<Radio::BroadcastRadioListItem>(), DeviceFamily::DESKTOP,
         "Style_ListViewItem_Desktop_RegularListItem"},
        {"podcast", Entry<Podcast::Podcast::BroadcastPodcastPodcastListItem>(), DeviceFamily::MOBILE,
         "Style_ListViewItem_Phone_RegularListItem"},
        {"episode", Entry<Podcast::Episode::BroadcastPodcastEpisodeListItem>(), DeviceFamily::XBOX,
         "Style_ListViewItem_Xbox_RegularListItem"},
        {"episode of a podcast", Entry<Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(), DeviceFamily::DESKTOP,
         "Style_ListViewItem_Desktop_RegularListItem"},
        {"local file", LocalFile(1), DeviceFamily::MOBILE, "Style_ListViewItem_Phone_RegularListItem"},
        {"label", Entry<Base::BroadcastLabelItem>(), DeviceFamily::DESKTOP, "Style_ListViewItem_Desktop_NavigationItem"},
        {"pinned", Entry<Base::BroadcastPinnedItem>(), DeviceFamily::XBOX, "Style_ListViewItem_Xbox_NavigationItem"},
        {"download", Download(), DeviceFamily::MOBILE, "Style_ListViewItem_Phone_NavigationItem"},
        {"artist", Entry<Media::MediaArtist>(), DeviceFamily::DESKTOP, "Style_ListViewItem_Desktop_NavigationItem"},
        {"null row", Nothing(), DeviceFamily::TABLET, "Style_ListViewItem_Desktop_NavigationItem"},
    };
    // The result is the key of a container style and not of a template, but it is a string chosen
    // by entry and family and so runs through the same loop.
    ExpectKeys(cases, Shared::Templates::ListItemContainerSelector::SelectStyleCore);
}

// A group whose header entry has the type; no header entry for a null type.
Make Group(std::optional<int> headerType)
{
    // The optional is captured by value, so the maker can run after Group has returned.
    return [headerType] {
        auto group = std::make_shared<Base::BroadcastHomeGroupStructure>();
        // This asks whether a type was given, not whether it is nonzero: Group(0) does get a
        // header, and only std::nullopt leaves the group without one.
        if (headerType) {
            auto header = std::make_shared<Base::BroadcastLabelItem>();
            // The cast lets the cases pass numbers such as 5 and -1, which the selector has to
            // treat as unknown header types.
            header->set_headerGroupType(static_cast<HeaderGroupType>(*headerType));
            group->set_HeaderItem(header);
        }
        return group;
    };
}

TEST(GroupStyleHeaderTemplateSelectorTest, TheHeaderTypePicksTheNormalTheEmptyOrNoStyle)
{
    // Types 0 and 3 give the normal style and type 4 the empty one. An unknown type, 5 or -1,
    // gives no style on the desktop and the Xbox, but the empty style on a phone. A missing group
    // is not the same as a missing header: without a group the family's empty style is used, while
    // a group without a header gets no style, even on a phone. An object that is no group gets
    // none either.
    const KeyCase cases[] = {
        {"no group", Nothing(), DeviceFamily::DESKTOP, "Desktop_Header_Group_Style_Empty"},
        {"no group", Nothing(), DeviceFamily::MOBILE, "Phone_Header_Group_Style_Empty"},
        {"header without line", Group(0), DeviceFamily::XBOX, "Xbox_Header_Group_Style"},
        {"header with bottom line", Group(3), DeviceFamily::DESKTOP, "Desktop_Header_Group_Style"},
        {"header with empty space", Group(4), DeviceFamily::DESKTOP, "Desktop_Header_Group_Style_Empty"},
        {"header with empty space", Group(4), DeviceFamily::MOBILE, "Phone_Header_Group_Style_Empty"},
        {"unknown header type", Group(5), DeviceFamily::DESKTOP, nullptr},
        {"unknown header type", Group(5), DeviceFamily::XBOX, nullptr},
        {"unknown header type", Group(5), DeviceFamily::MOBILE, "Phone_Header_Group_Style_Empty"},
        {"negative header type", Group(-1), DeviceFamily::DESKTOP, nullptr},
        {"negative header type", Group(-1), DeviceFamily::MOBILE, "Phone_Header_Group_Style_Empty"},
        {"group without header", Group(std::nullopt), DeviceFamily::MOBILE, nullptr},
        {"a label as group", Entry<Base::BroadcastLabelItem>(), DeviceFamily::DESKTOP, nullptr},
    };
    // SelectGroupStyleCore is static as well and is handed over directly. Where a row has a null
    // key, the loop expects an empty string from it.
    ExpectKeys(cases, Shared::Templates::GroupStyleHeaderTemplateSelector::SelectGroupStyleCore);
}

TEST(BreadcrumbTemplateSelectorTest, OnlyTheRadioAndPodcastPagesShowBreadcrumbsEnabledWhileTheyLeadSomewhere)
{
    // The breadcrumb depends on the page it stands on and not on the device family, so the rows
    // carry a page in place of one.
    struct BreadcrumbCase {
        FrameName page;
        Make make;
        const char *key;
    };
    // The return type is written out so that the inner lambda is turned into a Make, the type the
    // rows hold. Passing nullptr is allowed: QString::fromLatin1 makes a null string of it, which
    // stands for a breadcrumb that leads nowhere.
    const auto breadcrumb = [](const char *navigationURL) -> Make {
        return [navigationURL] {
            auto entry = std::make_shared<Base::BroadcastBreadcrumb>();
            entry->set_navigationURL(QString::fromLatin1(navigationURL));
            return entry;
        };
    };
    // The page is decisive before the URL: on DASHBOARD a breadcrumb with a URL still gets no
    // template, and on SINGLE_RADIO one without a URL is not even shown as disabled. On the two
    // pages that show breadcrumbs, the URL decides between enabled and disabled. A label or a null
    // row gets no template there, so an entry of another kind is not mistaken for a breadcrumb
    // without a target.
    const BreadcrumbCase cases[] = {
        {FrameName::RADIO, breadcrumb("radio/genres"), "EnabledBreadcrumb"},
        {FrameName::PODCAST, breadcrumb("podcast/categories"), "EnabledBreadcrumb"},
        {FrameName::RADIO, breadcrumb(nullptr), "DisabledBreadcrumb"},
        {FrameName::PODCAST, breadcrumb(""), "DisabledBreadcrumb"},
        {FrameName::DASHBOARD, breadcrumb("radio/genres"), nullptr},
        {FrameName::SINGLE_RADIO, breadcrumb(nullptr), nullptr},
        {FrameName::RADIO, Entry<Base::BroadcastLabelItem>(), nullptr},
        {FrameName::RADIO, Nothing(), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("page " + std::to_string(static_cast<int>(c.page)));
        // The page is given to the constructor, so each row needs a selector of its own. Selector
        // and entry are both temporaries that last until the comparison is done.
        EXPECT_EQ(Shared::Templates::BreadcrumbTemplateSelector(c.page).SelectTemplateCore(c.make().get()),
                  QString::fromLatin1(c.key));
    }
}

} // namespace
} // namespace Wavoret::Testing
