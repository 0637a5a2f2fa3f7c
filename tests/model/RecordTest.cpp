// Record behaviour: paired names over one value, the label items' identifiers, change notification
// and the holders' presence tests and defaults.

#include "model/base/BroadcastAnswer.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastFavoritesListView.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/base/BroadcastItem.h"
#include "model/base/BroadcastSingleViewData.h"
#include "model/base/SortedBroadcast.h"
#include "model/contracts/ContractTable.h"
#include "model/radio/BroadcastRadioCountryItem.h"
#include "model/radio/BroadcastRadioGenreItem.h"

#include <QSignalSpy>

#include <QQmlListReference>

#include <gtest/gtest.h>

using namespace Wavoret;
using namespace Wavoret::Types::Base;
using Types::Radio::BroadcastRadioCountryItem;
using Types::Radio::BroadcastRadioGenreItem;

namespace {

// Checks how single records behave when they are read from text, set directly or reached through
// Qt's property system. Two names can share one value, and the name used then decides whether a
// change is told, not what is stored. Text cases go through the contract table, which finds a
// contract by name, reads the text and writes it back. The other tests set members and count
// PropertyChanged, or ask holder records what they contain and what they start with.
TEST(Record, PairedNamesTheLaterInTheTextWins)
{
    struct Case {
        const char *contract;
        QByteArray text;
        QByteArray writtenBoth; // both names, with the value that won
    };
    // In the first case isFavorite stores 0, then IsFavorite stores 1 over it, so both names are
    // written with 1. Swapping the two in the text makes 0 win.
    const std::vector<Case> cases = {
        {"BroadcastBaseItem", R"({"isFavorite":0,"IsFavorite":1})", R"("IsFavorite":1|"isFavorite":1)"},
        {"BroadcastBaseItem", R"({"IsFavorite":1,"isFavorite":0})", R"("IsFavorite":0|"isFavorite":0)"},
        {"BroadcastListView", R"({"isPinned":5,"IsPinned":-3})", R"("IsPinned":-3|"isPinned":-3)"},
        {"BroadcastSingleViewData", R"({"IsPinned":2,"isPinned":7})", R"("IsPinned":7|"isPinned":7)"},
        {"BroadcastRadioGenreItem", R"({"UID":"a","genreUID":"b"})", R"("UID":"b"|"genreUID":"b")"},
        {"BroadcastRadioGenreItem", R"({"genreUID":"b","UID":"a"})", R"("UID":"a"|"genreUID":"a")"},
        {"BroadcastRadioArtistItem", R"({"UID":"a"})", R"("UID":"a"|"artistUID":"a")"},
        // the favourite list's own id is no second name of UID
        {"BroadcastFavListItem", R"({"favListUID":"f","UID":"u"})", R"("UID":"u"|"favListUID":"f")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A failed read gives an empty text here, so the search below finds nothing and the case
        // fails.
        const QByteArray written = Contracts::FindContract(c.contract)->reread(c.text, nullptr).value_or("");
        const QList<QByteArray> both = c.writtenBoth.split('|');
        const qsizetype first = written.indexOf(both[0]);
        // Needed before the order check: with the first name missing, its position of -1 would let
        // any position of the second pass.
        EXPECT_NE(first, -1) << written.toStdString();
        // The written order is fixed by the record and does not follow the order in the text that
        // was read.
        EXPECT_GT(written.indexOf(both[1]), first) << written.toStdString();
    }
}

TEST(Record, RadioItemsKeepUidInTheirOwnMember)
{
    auto country = std::make_shared<BroadcastRadioCountryItem>();
    std::shared_ptr<BroadcastLabelItem> label = country;
    // Set through the base class, yet the value lands in countryUID, so the accessor must be
    // overridden and not merely hidden.
    label->set_UID(QStringLiteral("de"));
    EXPECT_EQ(country->countryUID(), QStringLiteral("de"));
    country->set_countryUID(QStringLiteral("at"));
    EXPECT_EQ(label->UID(), QStringLiteral("at"));

    BroadcastFavListItem favList;
    favList.set_UID(QStringLiteral("u"));
    // This list's own id is a separate member, so setting UID leaves it null.
    EXPECT_TRUE(favList.favListUID().isNull());

    // Q_PROPERTY access goes through the same override
    BroadcastRadioGenreItem genre;
    genre.setProperty("UID", QStringLiteral("jazz"));
    EXPECT_EQ(genre.genreUID(), QStringLiteral("jazz"));
}

TEST(Record, NotifyingSettersRaiseOnEverySet)
{
    BroadcastBaseItem item;
    QSignalSpy byName(&item, &Model::Record::PropertyChanged);
    QSignalSpy forQml(&item, &BroadcastBaseItem::IsFavoriteChanged);

    item.set_isFavorite(1); // the lower-case name only stores
    EXPECT_EQ(item.IsFavorite(), 1);
    EXPECT_EQ(byName.count(), 0);

    // Setting the same value again still notifies. The two calls here and IsLeftRailExist make
    // three signals, and set_groupID adds none.
    item.set_IsFavorite(1);
    item.set_IsFavorite(1);
    item.set_IsLeftRailExist(true);
    item.set_groupID(3);
    ASSERT_EQ(byName.count(), 3);
    EXPECT_EQ(byName[0][0].toString(), QStringLiteral("IsFavorite"));
    EXPECT_EQ(byName[1][0].toString(), QStringLiteral("IsFavorite"));
    EXPECT_EQ(byName[2][0].toString(), QStringLiteral("IsLeftRailExist"));
    // This signal belongs to one property, so the IsLeftRailExist change is not counted.
    EXPECT_EQ(forQml.count(), 2);

    // Announces a property by name without setting it.
    item.RaisePropertyChanged(QStringLiteral("text"));
    EXPECT_EQ(byName.last()[0].toString(), QStringLiteral("text"));

    BroadcastFavoritesListView view;
    QSignalSpy viewChanges(&view, &Model::Record::PropertyChanged);
    // Of these four setters only IsPinned and Data notify; data and groups store silently, so the
    // spelling of the name matters.
    view.set_data(nullptr);
    view.set_IsPinned(0);
    view.set_Data(Model::NewRecordList<BroadcastBaseItem>());
    view.set_groups(nullptr);
    ASSERT_EQ(viewChanges.count(), 2);
    EXPECT_EQ(viewChanges[0][0].toString(), QStringLiteral("IsPinned"));
    EXPECT_EQ(viewChanges[1][0].toString(), QStringLiteral("Data"));

    BroadcastSingleViewData data;
    QSignalSpy dataChanges(&data, &Model::Record::PropertyChanged);
    // The lower-case name is silent here too, and the upper-case one notifies although the value
    // is already 1.
    data.set_isPinned(1);
    data.set_IsPinned(1);
    EXPECT_EQ(dataChanges.count(), 1);
}

TEST(Record, QmlSeesRecordsAsObjects)
{
    BroadcastListView view;
    auto entry = std::make_shared<BroadcastBaseItem>();
    view.Data()->append(entry);
    // Reads the property the way QML reads a list, so the entries are the stored objects and not
    // copies.
    QQmlListReference entries(&view, "Data");
    ASSERT_TRUE(entries.isValid());
    ASSERT_EQ(entries.count(), 1);
    EXPECT_EQ(entries.at(0), entry.get());
    // A list read once follows the stored list.
    view.Data()->append(std::make_shared<BroadcastBaseItem>());
    EXPECT_EQ(entries.count(), 2);

    BroadcastItem holder;
    // QML hands over a plain pointer, and the holder must end up with the same object that entry
    // owns.
    holder.setProperty("Item", QVariant::fromValue(entry.get()));
    EXPECT_EQ(holder.Item(), entry);
}

TEST(Record, AnswerPresenceTestsTakeTheExactClass)
{
    BroadcastAnswer answer;
    EXPECT_FALSE(answer.IsListViewPresent(BroadcastListView::staticMetaObject));
    // The stored object's own class is compared, so a favourites view does not count as a
    // BroadcastListView. A test by inheritance would also accept QObject, which the last check
    // rules out.
    answer.set_BroadcastListViewAnswer(std::make_shared<BroadcastFavoritesListView>());
    EXPECT_FALSE(answer.IsListViewPresent(BroadcastListView::staticMetaObject));
    EXPECT_TRUE(answer.IsListViewPresent(BroadcastFavoritesListView::staticMetaObject));
    EXPECT_FALSE(answer.IsListViewPresent(QObject::staticMetaObject));

    answer.set_BroadcastItem(std::make_shared<BroadcastBaseItem>());
    EXPECT_TRUE(answer.IsBaseItemPresent(BroadcastBaseItem::staticMetaObject));
    EXPECT_FALSE(answer.IsSingleViewPresent(BroadcastSingleView::staticMetaObject));

    EXPECT_FALSE(answer.IsStringAnswerPresent());
    // An empty string counts as absent, just like the null string before it.
    answer.set_BroadcastStringAnswer(QStringLiteral(""));
    EXPECT_FALSE(answer.IsStringAnswerPresent());
    answer.set_BroadcastStringAnswer(QStringLiteral("ok"));
    EXPECT_TRUE(answer.IsStringAnswerPresent());
}

TEST(Record, HolderDefaults)
{
    // This holder creates its group and its tile list itself, so callers can append at once. The
    // group's isPinned starts at -1, not 0.
    SortedBroadcast sorted;
    ASSERT_NE(sorted.Group(), nullptr);
    EXPECT_EQ(sorted.Group()->isPinned(), -1);
    ASSERT_NE(sorted.Tiles(), nullptr);
    EXPECT_TRUE(sorted.Tiles()->isEmpty());

    // These holders start with nothing in them, so their pointers have to be checked before use.
    BroadcastHomeGroupStructure group;
    EXPECT_TRUE(group.Title().isNull());
    EXPECT_EQ(group.HeaderItem(), nullptr);
    EXPECT_EQ(group.Items(), nullptr);
    BroadcastItem item;
    EXPECT_TRUE(item.Path().isNull());
    EXPECT_EQ(item.Item(), nullptr);
}

} // namespace
