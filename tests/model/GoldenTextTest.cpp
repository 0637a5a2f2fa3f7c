// Worked examples as golden texts: records written byte for byte, and the golden texts read back
// into records that write the same text again.

#include "model/base/BroadcastListView.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/contracts/ContractTable.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Wavoret;
using namespace Wavoret::Types::Base;

namespace {

// Sixteen members are written even though none was set. They come in byte order, capitals before
// small letters, so IsFavorite and isFavorite stand apart. Start values of texts differ:
// navigationTargetArea is null, while TYPE, customStyle, navigationURL and text are empty.
const QByteArray kFreshBaseItem =
    R"({"BroadcastGroupType":0,"IsFavorite":-1,"IsLeftRailExist":false,"IsPinned":-1,"ItemType":0,"TYPE":"",)"
    R"("customStyle":"","groupID":0,"headerGroupType":0,"isFavorite":-1,"isPinned":-1,"itemID":0,)"
    R"("itemPositionInArray":0,"navigationTargetArea":null,"navigationURL":"","text":""})";

const QByteArray kFreshListView =
    R"({"Data":[],"IsFavorite":-1,"IsPinned":-1,"TYPE":null,"basePath":null,"breadcrumbs":null,)"
    R"("isBackEnabled":false,"isFavorite":-1,"isNextEnabled":false,"isPinned":-1,"isPreviousEnabled":false,)"
    R"("query":"","resource":null,"revision":0,"title":""})";

// Inherited members come first and the derived class's own follow in a second sorted run, so UID
// lands after text. chopped(1) drops the closing brace and the literal supplies a new one.
// kFreshBaseItem must stay above this line, because globals in one source file are initialised in
// order of definition.
const QByteArray kFreshLabelItem = kFreshBaseItem.chopped(1) +
    R"(,"UID":null,"color":null,"count":0,"h":0,"isDragSource":false,"logo":null,"navigationTargetType":null,"w":0})";

// Slashes are escaped in the written form as well as quotes, and enumerations appear as numbers,
// for example 2 for RADIO and 1 for ALONE. The null after the entry is an element of Data in its
// own right.
const QByteArray kGenreListView =
    R"({"Data":[{"BroadcastGroupType":2,"IsFavorite":1,"IsLeftRailExist":true,"IsPinned":0,"ItemType":3,)"
    R"("TYPE":"jData.broadcast.Genre","customStyle":"","groupID":4,"headerGroupType":3,"isFavorite":1,)"
    R"("isPinned":0,"itemID":12,"itemPositionInArray":1,"navigationTargetArea":"radio",)"
    R"("navigationURL":"broadcast\/radio\/genre\/12","text":"Rock \"n\" Roll"},null],)"
    R"("IsFavorite":0,"IsPinned":-1,"TYPE":"jData.broadcast.radio.BrowseListView","basePath":"\/broadcast\/radio",)"
    R"("breadcrumbs":[{"TYPE":"jData.broadcast.Breadcrumb","count":2,"h":40,"isDragSource":false,"itemID":7,)"
    R"("logo":"\/img\/radio.png","navigationURL":"broadcast\/radio\/home","text":"Radio","w":40}],)"
    R"("isBackEnabled":true,"isFavorite":0,"isNextEnabled":false,"isPinned":-1,"isPreviousEnabled":false,)"
    R"("query":"","resource":"radio\/genres","revision":3,"title":"Genres"})";

// The replacement works on the copy that chopped returns, so kFreshBaseItem keeps its empty TYPE.
// genreUID comes after w because it belongs to a third level of inheritance, behind the sorted run
// of the label item.
const QByteArray kGenreItem = kFreshBaseItem.chopped(1).replace(R"("TYPE":"")", R"("TYPE":"jData.broadcast.Genre")") +
    R"(,"UID":"rock","color":"#FF396E00","count":812,"h":64,"isDragSource":true,"logo":"https:\/\/cdn\/rock.png",)"
    R"("navigationTargetType":"jData.broadcast.radio.SimpleListView","w":64,"genreUID":"rock"})";

QByteArray WrittenGenreListView()
{
    auto entry = std::make_shared<BroadcastBaseItem>();
    entry->set_BroadcastGroupType(Common::BroadcastType::RADIO);
    // One call fills both spellings: the golden text has 1 for IsFavorite and for isFavorite. The
    // same holds for set_isPinned below, which yields 0 under both names.
    entry->set_IsFavorite(1);
    entry->set_IsLeftRailExist(true);
    entry->set_isPinned(0);
    entry->set_ItemType(Common::ItemType::BROADCAST_GENRE);
    entry->set_TYPE(QStringLiteral("jData.broadcast.Genre"));
    entry->set_groupID(4);
    entry->set_headerGroupType(Common::HeaderGroupType::HEADER_WITH_BOTTOM_LINE);
    entry->set_itemID(12);
    entry->set_itemPositionInArray(Common::ItemPositionInArray::ALONE);
    entry->set_navigationTargetArea(QStringLiteral("radio"));
    entry->set_navigationURL(QStringLiteral("broadcast/radio/genre/12"));
    entry->set_text(QStringLiteral("Rock \"n\" Roll"));

    auto crumb = std::make_shared<BroadcastBreadcrumb>();
    crumb->set_TYPE(QStringLiteral("jData.broadcast.Breadcrumb"));
    crumb->set_count(2);
    crumb->set_h(40);
    crumb->set_w(40);
    crumb->set_itemID(7);
    crumb->set_logo(QStringLiteral("/img/radio.png"));
    crumb->set_navigationURL(QStringLiteral("broadcast/radio/home"));
    crumb->set_text(QStringLiteral("Radio"));

    // The constructor already supplies an empty Data list, so the entries can be assigned through
    // the pointer.
    BroadcastListView view;
    *view.Data() = {entry, nullptr};
    view.set_isFavorite(0);
    view.set_TYPE(QStringLiteral("jData.broadcast.radio.BrowseListView"));
    view.set_basePath(QStringLiteral("/broadcast/radio"));
    // Unlike Data, breadcrumbs is null in a fresh view, so a list has to be set before anything is
    // appended.
    view.set_breadcrumbs(Model::NewRecordList<BroadcastBreadcrumb>());
    view.breadcrumbs()->append(crumb);
    view.set_isBackEnabled(true);
    view.set_resource(QStringLiteral("radio/genres"));
    view.set_revision(3);
    view.set_title(QStringLiteral("Genres"));
    // A failed write yields a text that matches no golden text, so it shows up as an ordinary
    // mismatch in the comparison.
    return Contracts::Write(view).value_or("(failed)");
}

QByteArray WrittenGenreItem()
{
    Types::Radio::BroadcastRadioGenreItem item;
    item.set_TYPE(QStringLiteral("jData.broadcast.Genre"));
    // genreUID is not set here, yet the golden text carries "rock" for it too: it follows UID.
    item.set_UID(QStringLiteral("rock"));
    item.set_color(QStringLiteral("#FF396E00"));
    item.set_count(812);
    item.set_h(64);
    item.set_w(64);
    item.set_isDragSource(true);
    item.set_logo(QStringLiteral("https://cdn/rock.png"));
    item.set_navigationTargetType(QStringLiteral("jData.broadcast.radio.SimpleListView"));
    return Contracts::Write(item).value_or("(failed)");
}

struct GoldenCase {
    const char *contract;
    // Held as a function so that the writing happens inside the test loop, where the trace names
    // the contract.
    std::function<QByteArray()> write;
    QByteArray golden;
};

TEST(GoldenText, WrittenAndReadBack)
{
    const std::vector<GoldenCase> cases = {
        {"BroadcastBaseItem", [] { return *Contracts::Write(BroadcastBaseItem()); }, kFreshBaseItem},
        {"BroadcastListView", [] { return *Contracts::Write(BroadcastListView()); }, kFreshListView},
        {"BroadcastLabelItem", [] { return *Contracts::Write(BroadcastLabelItem()); }, kFreshLabelItem},
        {"BroadcastListView", WrittenGenreListView, kGenreListView},
        {"BroadcastRadioGenreItem", WrittenGenreItem, kGenreItem},
    };
    for (const GoldenCase &c : cases) {
        SCOPED_TRACE(c.contract);
        EXPECT_EQ(c.write(), c.golden);
        Contracts::ReadError error;
        // The reread call is sequenced before the argument of value_or, so error is already filled
        // when its message is taken. A failed read therefore prints its reason in place of the
        // text. The contract name must be one that FindContract knows, since the result is
        // dereferenced at once.
        EXPECT_EQ(Contracts::FindContract(c.contract)->reread(c.golden, &error).value_or(error.message.toUtf8()),
                  c.golden);
    }
}

TEST(GoldenText, ListEntriesReadThroughTheListContractAreBaseItems)
{
    // the answer factories read each entry by its own class; the list's contract knows only the base
    const auto view = Contracts::Read<BroadcastListView>(kGenreListView);
    ASSERT_TRUE(view);
    ASSERT_EQ(view.value->Data()->size(), 2);
    // metaObject() is virtual and gives the class of the object actually created. The entry's TYPE
    // names a genre, but that is plain data and does not select a class.
    EXPECT_STREQ(view.value->Data()->at(0)->metaObject()->className(), "Wavoret::Types::Base::BroadcastBaseItem");
    EXPECT_EQ(view.value->Data()->at(1), nullptr);
    EXPECT_EQ(view.value->breadcrumbs()->at(0)->navigationURL(), QStringLiteral("broadcast/radio/home"));
}

} // namespace
