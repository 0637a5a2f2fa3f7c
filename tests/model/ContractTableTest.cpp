// The contract table against the records: member names and their order per contract, the written
// form of a fresh record, and the Q_PROPERTYs that moc generated from the same rows.

#include "model/contracts/ContractTable.h"

#include <QMetaProperty>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Wavoret::Contracts;

namespace {

using Names = std::vector<std::string>;

Names operator+(Names first, const Names &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Names kBaseItem = {"BroadcastGroupType", "IsFavorite", "IsLeftRailExist", "IsPinned", "ItemType", "TYPE",
                         "customStyle", "groupID", "headerGroupType", "isFavorite", "isPinned", "itemID",
                         "itemPositionInArray", "navigationTargetArea", "navigationURL", "text"};
const Names kListView = {"Data", "IsFavorite", "IsPinned", "TYPE", "basePath", "breadcrumbs", "isBackEnabled",
                         "isFavorite", "isNextEnabled", "isPinned", "isPreviousEnabled", "query", "resource",
                         "revision", "title"};
const Names kLabelItem = kBaseItem + Names{"UID", "color", "count", "h", "isDragSource", "logo",
                                           "navigationTargetType", "w"};

struct ContractCase {
    std::string contract;
    Names members;
};

const std::vector<ContractCase> kRecordContracts = {
    {"BroadcastBaseItem", kBaseItem},
    {"BroadcastListView", kListView},
    {"BroadcastFavoritesListView",
     kListView + Names{"activeFavList", "allStationsCount", "filteredStationsCount", "groups",
                       "isDeleteFavListEnabled", "massrippingNavigationURL", "massrippingTitle",
                       "recordingStationsNavigationURL", "suitableForMassripping"}},
    {"BroadcastMixedListView", kListView},
    {"BroadcastBreadcrumb", {"TYPE", "count", "h", "isDragSource", "itemID", "logo", "navigationURL", "text", "w"}},
    {"BroadcastGroup", {"TYPE", "itemID", "name", "navigationURL"}},
    {"BroadcastSingleView",
     {"TYPE", "basePath", "isBackEnabled", "isNextEnabled", "isPreviousEnabled", "resource", "revision"}},
    {"BroadcastSingleViewData",
     {"IsFavorite", "IsPinned", "TYPE", "isFavorite", "isPinned", "itemID", "navigationURL"}},
    {"BroadcastLabelItem", kLabelItem},
    {"BroadcastPinnedItem", kLabelItem},
    {"BroadcastPodcastCategoryItem", kLabelItem},
    {"BroadcastPodcastLanguageItem", kLabelItem},
    {"BroadcastFavListItem", kLabelItem + Names{"favListUID"}},
    {"BroadcastRadioCountryItem", kLabelItem + Names{"countryUID"}},
    {"BroadcastRadioGenreItem", kLabelItem + Names{"genreUID"}},
    {"BroadcastRadioArtistItem", kLabelItem + Names{"artistUID"}},
    {"Skin", {"isDefault", "key", "name", "requestedTheme"}},
    {"LanguageModel", {"iso6391", "name"}},
};

Names WrittenKeys(const QByteArray &json)
{
    rapidjson::Document document;
    document.Parse(json.constData(), size_t(json.size()));
    Names keys;
    if (document.IsObject()) {
        for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it)
            keys.emplace_back(it->name.GetString(), it->name.GetStringLength());
    }
    return keys;
}

TEST(ContractTable, RecordMembersInWireOrder)
{
    for (const ContractCase &expected : kRecordContracts) {
        SCOPED_TRACE(expected.contract);
        const ContractEntry *entry = FindContract(expected.contract);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->kind, ContractEntry::Kind::Record);

        Names table;
        for (const MemberOps &member : entry->members)
            table.emplace_back(member.name);
        EXPECT_EQ(table, expected.members);

        // every member is written, whatever its value
        const auto written = entry->reread("{}", nullptr);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(WrittenKeys(*written), expected.members);
    }
}

TEST(ContractTable, WireMembersAreTheRecordsProperties)
{
    for (const ContractCase &expected : kRecordContracts) {
        SCOPED_TRACE(expected.contract);
        const QMetaObject *meta = FindContract(expected.contract)->metaObject;
        ASSERT_NE(meta, nullptr);
        EXPECT_TRUE(std::string_view(meta->className()).ends_with("::" + expected.contract)) << meta->className();

        const std::set<std::string> wire(expected.members.begin(), expected.members.end());
        size_t next = 0;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const std::string name = meta->property(i).name();
            if (next < expected.members.size() && name == expected.members[next])
                ++next;
            else
                EXPECT_FALSE(wire.contains(name)) << name << " out of order";
        }
        EXPECT_EQ(next, expected.members.size()) << "missing from the properties: " << expected.members[next];
    }
}

TEST(ContractTable, ListsAndEnumerationsReadAndWriteTheirValues)
{
    struct Case {
        std::string contract;
        QByteArray text;
        QByteArray written;
    };
    const std::vector<Case> cases = {
        {"ArrayOfint", "[1,-2,2147483647]", "[1,-2,2147483647]"},
        {"ArrayOfstring", R"(["a",null,"b/c"])", R"(["a",null,"b\/c"])"},
        {"ArrayOfanyType", R"(["x",-1,true,null,[2.5,{}]])", ""},
        {"ArrayOfanyType", R"(["x",-1,true,null,[2.5]])", R"(["x",-1,true,null,[2.5]])"},
        {"ArrayOfBroadcastGroup", R"([null,{"name":"n"}])",
         R"([null,{"TYPE":null,"itemID":0,"name":"n","navigationURL":null}])"},
        {"ArrayOfBroadcastBaseItem", "null", "null"},
        {"ArrayOfBroadcastBreadcrumb", "[]", "[]"},
        // a number that names no member passes unchanged
        {"ControllerState", "0", "0"},
        {"ShadowRecorderState", "305", "305"},
        {"XmppEventType", "-7", "-7"},
        {"ItemType", "null", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contract + " " + c.text.toStdString());
        const ContractEntry *entry = FindContract(c.contract);
        ASSERT_NE(entry, nullptr);
        const auto written = entry->reread(c.text, nullptr);
        if (c.written.isEmpty())
            EXPECT_FALSE(written.has_value());
        else
            EXPECT_EQ(written.value_or("(failed)"), c.written);
    }
}

} // namespace
