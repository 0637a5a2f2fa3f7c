// The session, discovery, account, client-information and dialog records and the media-control
// information: golden texts, the client information as it is sent, defaults, JSON nulls, the dialogs'
// notifications and the media-control lock.

#include "model/clientinfo/AdditionalDialogInfo.h"
#include "model/clientinfo/ClientInfo.h"
#include "model/clientinfo/DialogInfo.h"
#include "model/clientinfo/UpdateDialogInfo.h"
#include "model/contracts/ContractTable.h"
#include "model/living/PlaybackInforForSMTC.h"
#include "model/requests/CommonParameters.h"
#include "model/session/FacebookUpdateModel.h"
#include "model/session/GeoDataModel.h"
#include "model/session/InitialDataGroup.h"
#include "model/smtc/CustomSmtcInfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Wavoret;
using namespace Wavoret::Types::ClientInfo;
using namespace Wavoret::Types::ClientInfo::DialogDescriptionObject;

namespace {

// Pins the exact text and the starting values of records that go to or come from services, byte
// for byte, including member order, escaped slashes and the difference between null and an empty
// string. Reread does this for the table-driven tests: it finds a contract by name, reads the text
// and writes the result back, and a failure comes out as text beginning with "failed: ", so that
// it shows in the comparison. The remaining tests work on the objects directly and cover
// notifications, presence, defaults and a lock shared by two threads.
QByteArray Reread(const char *contract, const QByteArray &text)
{
    Contracts::ReadError error;
    const auto written = Contracts::FindContract(contract)->reread(text, &error);
    return written ? *written : "failed: " + error.message.toUtf8();
}

// The order of the members is part of the expectation. TraySeesClient, devices, reason and view
// are not set by the test, so their defaults are written out and not left off.
const QByteArray kClientInfoAsSent =
    R"({"Etail":{"EmailAddress":"","FirstName":"","LastName":""},"NotifierAutostart":true,)"
    R"("StoreID":"S-1-15-2-31415","System":{"Systemname":"Windows","Systemversion":"10.0.22631.2861"},)"
    R"("TraySeesClient":false,"affiliateid":"","wavoret_kind":"DidivUZE","wavoret_version":"1.4.12.0",)"
    R"("devices":null,"language":"de","machine_uuid":"m-77","partnerid":17,"reason":0,"user_uuid":"u-42",)"
    R"("username":"anna","view":0})";

TEST(SessionRecords, ClientInfoIsSentInItsOwnMemberOrder)
{
    Types::ClientInfo::ClientInfo info;
    auto etail = std::make_shared<Etail>();
    // Set to empty and not left alone, because an unset name in this record is written as null.
    etail->set_EmailAddress(QStringLiteral(""));
    etail->set_FirstName(QStringLiteral(""));
    etail->set_LastName(QStringLiteral(""));
    info.set_Etail(etail);
    info.set_NotifierAutostart(true);
    info.set_StoreID(QStringLiteral("S-1-15-2-31415"));
    auto system = std::make_shared<ClientSystemInfo>();
    system->set_Systemname(QStringLiteral("Windows"));
    system->set_Systemversion(QStringLiteral("10.0.22631.2861"));
    info.set_System(system);
    info.set_affiliateid(QStringLiteral(""));
    info.set_wavoret_kind(QStringLiteral("DidivUZE"));
    info.set_wavoret_version(QStringLiteral("1.4.12.0"));
    info.set_language(QStringLiteral("de"));
    info.set_machine_uuid(QStringLiteral("m-77"));
    info.set_partnerid(17);
    info.set_user_uuid(QStringLiteral("u-42"));
    info.set_username(QStringLiteral("anna"));

    // Written from the object first, then the same text is read and written back, so an error in
    // reading cannot hide behind an equal error in writing.
    EXPECT_EQ(Contracts::Write(info).value_or("(failed)"), kClientInfoAsSent);
    EXPECT_EQ(Reread("ClientInfo", kClientInfoAsSent), kClientInfoAsSent);
}

TEST(SessionRecords, AnswersReadAndWriteBackTheSameText)
{
    // The four error members come first and the record's own members after them, which is the
    // order the writer must keep.
    const QByteArray facebookUpdate =
        R"({"description":"already linked","erroraction":null,"errorno":6,"type":"user",)"
        R"("wavoretlogin":"fb_1002","facebook":{"name":"Anna B.","permanent":true,"uid":"1002"},)"
        R"("password":null,"username":"anna"})";
    const auto update = Contracts::Read<Types::Session::FacebookUpdateModel>(facebookUpdate);
    ASSERT_TRUE(update);
    EXPECT_EQ(update.value->errorno(), 6);
    EXPECT_EQ(update.value->wavoretlogin(), QStringLiteral("fb_1002"));
    ASSERT_NE(update.value->facebook(), nullptr);
    EXPECT_TRUE(update.value->facebook()->permanent());
    // Null stays null and does not turn into an empty string, or the text written back would
    // differ.
    EXPECT_TRUE(update.value->password().isNull());
    EXPECT_EQ(Contracts::Write(*update.value).value_or("(failed)"), facebookUpdate);

    // The two filled dialogs complement each other: the first has a page and no custom part, the
    // second a custom part and no page. Together they reach each nested record, and the missing
    // footer covers null.
    const QByteArray dialogs =
        R"({"AppAdInfo":{"DialogDescription":{"Custom":null,)"
        R"("General":{"caption":"Ad","content":"https:\/\/ads.example\/1","dialogType":2,"modal":false},)"
        R"("InAppPage":{"height":120}}},)"
        R"("DashboardInfo":{"DialogDescription":{"Custom":{"pos":{"dist_x":10,"dist_y":-4,"type":1},)"
        R"("size":{"dimension_x":300,"dimension_y":90,"type":2},"style":3},)"
        R"("General":{"caption":null,"content":"https:\/\/dash.example","dialogType":0,"modal":true},)"
        R"("InAppPage":null}},"FooterInfo":null})";
    const auto info = Contracts::Read<DialogInfo>(dialogs);
    ASSERT_TRUE(info);
    ASSERT_NE(info.value->AppAdInfo(), nullptr);
    // The escaped slashes are plain after reading and must be escaped again in the text written
    // below.
    EXPECT_EQ(info.value->AppAdInfo()->DialogDescription()->General()->content(),
              QStringLiteral("https://ads.example/1"));
    EXPECT_EQ(info.value->AppAdInfo()->DialogDescription()->InAppPage()->height(), 120);
    EXPECT_EQ(info.value->DashboardInfo()->DialogDescription()->Custom()->size()->dimension_y(), 90);
    EXPECT_EQ(info.value->FooterInfo(), nullptr);
    EXPECT_EQ(Contracts::Write(*info.value).value_or("(failed)"), dialogs);

    // the geo-location answer is an array; its first element is the one used
    const auto geo = Contracts::ReadValue<Model::RecordList<Types::Session::GeoDataModel>>(
        R"([{"country_code":"DE","latitude":"52.5"},{"country_code":"AT"}])");
    // The value is itself a pointer, so a successful read and a list that is present are two
    // separate conditions.
    ASSERT_TRUE(geo && geo.value);
    ASSERT_EQ(geo.value->size(), 2);
    EXPECT_EQ(geo.value->at(0)->country_code(), QStringLiteral("DE"));
    EXPECT_EQ(geo.value->at(0)->latitude(), QStringLiteral("52.5"));
    EXPECT_EQ(geo.value->at(1)->country_code(), QStringLiteral("AT"));
    // The second element has no latitude. It keeps the default, which is empty but not null, and
    // isEmpty alone could not tell the two apart.
    EXPECT_TRUE(geo.value->at(1)->latitude().isEmpty() && !geo.value->at(1)->latitude().isNull());
}

TEST(SessionRecords, DefaultsOfAnEmptyObject)
{
    // Shared start of the expected text for the records that carry the error members; it is always
    // written before their own.
    const QByteArray error = R"("description":null,"erroraction":null,"errorno":0,"type":null)";
    // The defaults differ by record and cannot be guessed from the type: strings start empty in
    // GeoDataModel but null in ClientInfo, isSessionReal starts as true, and the server list
    // starts with one empty string.
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"ErrorResponseModel", "{" + error + "}"},
        {"SessionDataModel", "{" + error + R"(,"facebook":{"name":"","permanent":false,"uid":""},)"
                                           R"("isSessionReal":true,"jid":"","session_id":"","timeout":0})"},
        {"FacebookData", R"({"name":"","permanent":false,"uid":""})"},
        {"FacebookUpdateModel",
         "{" + error + R"(,"wavoretlogin":null,"facebook":null,"password":null,"username":null})"},
        {"CaptchaDataModel", "{" + error + R"(,"captcha_challenge":null,"captcha_url":null})"},
        {"GeoDataModel", R"({"area_code":0,"city":"","continent_code":"","country_code":"","country_code3":"",)"
                         R"("country_name":"","dma_code":0,"isGeoDataReal":true,"latitude":"","longitude":"",)"
                         R"("postal_code":"","region":""})"},
        {"DiscoveredServersModel", R"({"isServersReal":true,"server":[""]})"},
        {"StreamMirrors", R"({"TYPE":0,"bitrate":0,"fingerprintRecording":0,"fingerprintSecret":null,"mirrors":null,)"
                          R"("name":null,"offsetFromTagChange":0,"postPad":0,"postSearchWindowSize":0,"prePad":0,)"
                          R"("preSearchWindowSize":0,"silenceLength":0,"streamType":0,"streamUID":null,"tags":0})"},
        {"ClientInfo", R"({"Etail":null,"NotifierAutostart":false,"StoreID":null,"System":null,)"
                       R"("TraySeesClient":false,"affiliateid":null,"wavoret_kind":null,"wavoret_version":null,)"
                       R"("devices":null,"language":null,"machine_uuid":null,"partnerid":0,"reason":0,)"
                       R"("user_uuid":null,"username":null,"view":0})"},
        {"Etail", R"({"EmailAddress":null,"FirstName":null,"LastName":null})"},
        {"ClientSystemInfo", R"({"Systemname":null,"Systemversion":null})"},
        {"ClientDeviceInfo", R"({"OS":null,"Vendor":null,"devicename":null})"},
        {"DialogInfo", R"({"AppAdInfo":null,"DashboardInfo":null,"FooterInfo":null})"},
        {"AppAdDialogInfo", R"({"DialogDescription":null})"},
        {"DashboardDialogInfo", R"({"DialogDescription":null})"},
        {"FooterDialogInfo", R"({"DialogDescription":null})"},
        {"DialogDescription", R"({"Custom":null,"General":null,"InAppPage":null})"},
        {"DescriptionGeneral", R"({"caption":null,"content":null,"dialogType":0,"modal":false})"},
        {"DescriptionCustom", R"({"pos":null,"size":null,"style":0})"},
        {"DescriptionInAppPage", R"({"height":0})"},
        {"Pos", R"({"dist_x":0,"dist_y":0,"type":0})"},
        {"Size", R"({"dimension_x":0,"dimension_y":0,"type":0})"},
    };
    for (const auto &[contract, defaults] : cases) {
        SCOPED_TRACE(contract);
        // With no member in the text, what is written back is just what the constructor put there.
        EXPECT_EQ(Reread(contract, "{}"), defaults);
    }

    // This record is checked on the object itself. Its divider starts at -1, and its string list
    // exists but is empty.
    Types::Requests::CommonParameters request;
    EXPECT_EQ(request.TileCountDivider(), -1);
    ASSERT_NE(request.StringItems(), nullptr);
    EXPECT_TRUE(request.StringItems()->isEmpty());
    EXPECT_EQ(request.RequestType(), Common::RequestType::UNKNOWN);
    EXPECT_EQ(request.RequestSpace(), Common::HttpRequestSpace::REGULAR);
    EXPECT_TRUE(request.Resource().isNull());

    // The group counts as real from the start, although it holds no session data yet.
    Types::Session::InitialDataGroup group;
    EXPECT_TRUE(group.isReal());
    EXPECT_EQ(group.SessionData(), nullptr);
}

TEST(SessionRecords, JsonNullInAValueMemberFailsAndInAReferenceMemberStoresNull)
{
    // Numbers and booleans have no null to store, so reading must fail at whatever depth the null
    // sits: in the record, in a nested record or in an element of a list. In the last case the
    // valid first element does not save the list.
    const std::vector<std::pair<const char *, QByteArray>> failing = {
        {"SessionDataModel", R"({"errorno":null})"},
        {"SessionDataModel", R"({"facebook":{"permanent":null}})"},
        {"DiscoveredServersModel", R"({"isServersReal":null})"},
        {"GeoDataModel", R"({"dma_code":null})"},
        {"StreamMirrors", R"({"silenceLength":null})"},
        {"ClientInfo", R"({"partnerid":null})"},
        {"ClientInfo", R"({"NotifierAutostart":null})"},
        {"DialogInfo", R"({"FooterInfo":{"DialogDescription":{"Custom":{"size":{"dimension_y":null}}}}})"},
        {"ArrayOfGeoDataModel", R"([{},{"area_code":null}])"},
    };
    for (const auto &[contract, text] : failing) {
        SCOPED_TRACE(text.toStdString());
        Contracts::ReadError error;
        EXPECT_FALSE(Contracts::FindContract(contract)->reread(text, &error).has_value());
        // The kind is checked too, so that a failure for another reason, such as a wrong name in
        // the text, does not pass.
        EXPECT_EQ(error.kind, Contracts::ReadErrorKind::NullValue);
    }

    struct Case {
        const char *contract;
        QByteArray text;
        QByteArray written; // a part of the written text
    };
    // A null replaces the default and is not skipped: city starts empty and ends null. An array
    // replaces the default list as well, so an empty one gives [] and not the one empty string
    // that the list starts with.
    const std::vector<Case> stored = {
        {"GeoDataModel", R"({"city":null})", R"("city":null)"},
        {"DiscoveredServersModel", R"({"server":null})", R"("server":null)"},
        {"DiscoveredServersModel", R"({"server":[]})", R"("server":[])"},
        {"SessionDataModel", R"({"facebook":null})", R"("facebook":null)"},
        {"StreamMirrors", R"({"mirrors":["http:\/\/a",null]})", R"("mirrors":["http:\/\/a",null])"},
        {"ClientInfo", R"({"devices":[null,{"OS":"Linux"}]})", R"("devices":[null,{"OS":"Linux","Vendor":null,)"},
        // the untyped member takes other JSON values too
        {"ClientInfo", R"({"StoreID":[1,"a",null]})", R"("StoreID":[1,"a",null])"},
        {"ClientInfo", R"({"StoreID":-3})", R"("StoreID":-3)"},
    };
    for (const Case &c : stored) {
        SCOPED_TRACE(c.text.toStdString());
        // Only a fragment is compared, since the other members are covered by the defaults above.
        // A failed read gives the "failed: " text, which contains none of the fragments.
        EXPECT_TRUE(Reread(c.contract, c.text).contains(c.written)) << Reread(c.contract, c.text).toStdString();
    }
}

TEST(SessionRecords, DialogRecordsNotifyOnEverySet)
{
    DialogInfo info;
    QSignalSpy changes(&info, &Model::Record::PropertyChanged);
    auto footer = std::make_shared<FooterDialogInfo>();
    // The same footer is set twice, and then two null members are set to null. None of the last
    // three calls changes a value, yet all four notify.
    info.set_FooterInfo(footer);
    info.set_FooterInfo(footer);
    info.set_AppAdInfo(nullptr);
    info.set_DashboardInfo(nullptr);
    ASSERT_EQ(changes.count(), 4);
    EXPECT_EQ(changes[0][0].toString(), QStringLiteral("FooterInfo"));
    EXPECT_EQ(changes[1][0].toString(), QStringLiteral("FooterInfo"));
    EXPECT_EQ(changes[2][0].toString(), QStringLiteral("AppAdInfo"));
    EXPECT_EQ(changes[3][0].toString(), QStringLiteral("DashboardInfo"));

    // A change inside the footer is announced by the footer itself, so a listener has to connect
    // to that record to hear it.
    QSignalSpy footerChanges(footer.get(), &Model::Record::PropertyChanged);
    footer->set_DialogDescription(std::make_shared<DialogDescription>());
    ASSERT_EQ(footerChanges.count(), 1);
    EXPECT_EQ(footerChanges[0][0].toString(), QStringLiteral("DialogDescription"));

    AdditionalDialogInfo additional;
    QSignalSpy additionalChanges(&additional, &Model::Record::PropertyChanged);
    // All four members of this record notify, in the order they are set.
    additional.set_AdditionalDlg(1);
    additional.set_ClassOfDlg(2);
    additional.set_IgnoreDontShow(true);
    additional.set_DialogDescription(nullptr);
    ASSERT_EQ(additionalChanges.count(), 4);
    EXPECT_EQ(additionalChanges[3][0].toString(), QStringLiteral("DialogDescription"));

    UpdateDialogInfo update;
    QSignalSpy updateChanges(&update, &Model::Record::PropertyChanged);
    // This record has a DialogDescription too, but here neither setter notifies, so code that
    // shows it cannot wait for a signal.
    update.set_UpdateButtonState(1);
    update.set_DialogDescription(nullptr);
    EXPECT_EQ(updateChanges.count(), 0);
}

TEST(SessionRecords, AdInfoIsPresentOnlyWithContent)
{
    // The cases add one link at a time: description, general part, content. A missing link must
    // give false and not a crash, and so must empty content. A single space counts as content,
    // because nothing is trimmed.
    const std::vector<std::pair<QByteArray, bool>> cases = {
        {"{}", false},
        {R"({"DialogDescription":{}})", false},
        {R"({"DialogDescription":{"General":{}}})", false},
        {R"({"DialogDescription":{"General":{"content":""}}})", false},
        {R"({"DialogDescription":{"General":{"content":" "}}})", true},
        {R"({"DialogDescription":{"General":{"content":"https:\/\/ads.example"}}})", true},
    };
    for (const auto &[text, present] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto info = Contracts::Read<AppAdDialogInfo>(text);
        ASSERT_TRUE(info);
        // Presence is worked out from the nested records that were read, not from a member of its
        // own in the text.
        EXPECT_EQ(info.value->IsAdInfoPresents(), present);
    }
}

TEST(SessionRecords, MediaControlInformationDefaults)
{
    Shared::ViewModel::Modules::Playback::SMTC::CustomSmtcInfo custom;
    EXPECT_EQ(custom.PlaybackType(), Common::PlaybackType::UNKNOWN);
    EXPECT_EQ(custom.LatestBaseItem(), nullptr);
    EXPECT_EQ(custom.LatestRadioSingleView(), nullptr);
    EXPECT_EQ(custom.LatestEpisodeDownloadData(), nullptr);
    EXPECT_EQ(custom.LatestLocalSingleView(), nullptr);
    // Both conditions are needed, because a null QString is empty as well. These texts start as
    // real empty strings.
    for (const QString &text : {custom.ItemUid(), custom.Artist(), custom.Title(), custom.CoverUrl()})
        EXPECT_TRUE(text.isEmpty() && !text.isNull());
    EXPECT_FALSE(custom.IsPreviousEnabled());
    EXPECT_FALSE(custom.IsNextEnabled());

    // The second kind of media information keeps the same rule for its texts and adds a status and
    // a type, which start as Closed and Unknown.
    Types::LivingItems::PlaybackInforForSMTC plain;
    for (const QString &text :
         {plain.LatestInformationInJson(), plain.ItemUid(), plain.Artist(), plain.Title(), plain.CoverUrl()})
        EXPECT_TRUE(text.isEmpty() && !text.isNull());
    EXPECT_EQ(plain.LatestRadioSingleView(), nullptr);
    EXPECT_EQ(plain.LatestEpisodeDownloadData(), nullptr);
    EXPECT_EQ(plain.LatestLocalSingleView(), nullptr);
    EXPECT_EQ(plain.SmtcPlaybackStatus(), Common::MediaPlaybackStatus::Closed);
    EXPECT_EQ(plain.SmtcPlaybackType(), Common::MediaPlaybackType::Unknown);
}

// A filler that sets several members must be able to keep readers out until it has finished, or a
// reader could see a new artist beside an old title.
TEST(SessionRecords, MediaControlReadersWaitForAWholeFill)
{
    Shared::ViewModel::Modules::Playback::SMTC::CustomSmtcInfo info;
    // Atomic because the reader sets it while the filling thread looks at it. The two strings need
    // no such care, since they are looked at only after the join.
    std::atomic<bool> read = false;
    QString artist;
    QString title;
    std::thread reader;
    {
        // Taken before the thread is started, so the reader cannot get in ahead of the fill.
        QMutexLocker fill(&info.lockObject());
        // The reader blocks inside Artist() until the lock is free, so it finds both values set.
        // Declared outside the block, the thread can be joined after the lock is released.
        reader = std::thread([&] {
            artist = info.Artist();
            title = info.Title();
            read = true;
        });
        // the setters take the lock again on the filling thread
        info.set_Artist(QStringLiteral("Artist"));
        info.set_Title(QStringLiteral("Title"));
        // Still false, since the flag is set only after both getters have had the lock. The check
        // is not fatal on purpose: leaving the test here would destroy a thread that has not been
        // joined and end the program.
        EXPECT_FALSE(read);
    }
    // Must come after the block. Joining while the lock is held would wait forever for a reader
    // that itself waits for the lock.
    reader.join();
    EXPECT_EQ(artist, QStringLiteral("Artist"));
    EXPECT_EQ(title, QStringLiteral("Title"));
}

} // namespace
