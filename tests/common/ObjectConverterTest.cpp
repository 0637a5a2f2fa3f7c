/*
 * Checks the conversion between model objects and JSON text, and what the converter logs when it
 * fails. Single objects and whole lists go through Serialize and Deserialize, which answer a
 * failure with an empty result and a log entry. DeserializeList hands its error to the caller and
 * leaves the log alone. The fixture opens a log file before each test, and the tests count entries
 * in it, so a count has to be read after the call it belongs to.
 */
#include "common/ObjectConverter.h"
#include "common/logs/ImprovedLogger.h"

#include "model/base/BroadcastLabelItem.h"
#include "model/living/DownloadingItem.h"
#include "model/media/MediaArtist.h"
#include "model/skins/Skin.h"

#include "TaskRunner.h"
#include "TempHome.h"

#include <QRegularExpression>

#include <limits>
#include <vector>

using namespace Wavoret;
using namespace Wavoret::Common;
using namespace Wavoret::Testing;
using Wavoret::Common::Skins::Skin;

namespace {

// The converter writes to the process's log; each test reads it back from a log file of its own.
class ObjectConverterTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the log is opened inside the folders it prepares.
        // Without an open log the counts below would mean nothing, so a failure ends the test
        // here.
        TempHomeTest::SetUp();
        ASSERT_TRUE(RunTask(Logs::ImprovedLogger::Instance().OpenLog(true, QStringLiteral("log"), false)).value_or(false));
    }

    static QByteArray LogText()
    {
        // The file is complete only once the logger has stopped writing, so reading it earlier
        // could miss the newest entry.
        EXPECT_TRUE(WaitUntil([] { return !Logs::ImprovedLogger::Instance().IsWriting(); }));
        return ReadBytes(Music() + QStringLiteral("/Wavoret Logs/log-1.txt"));
    }

    // The short texts of the entries so far.
    static QStringList Entries()
    {
        QStringList found;
        // An entry starts on a new line with a bracketed part, and the capture runs to the end of
        // that line. From "\r\n[x]: ObjectConverter : Serialize : Error\r\n" it takes
        // "ObjectConverter : Serialize : Error"; detail lines without the brackets are passed
        // over.
        static const QRegularExpression entry(QStringLiteral("\r\n\\[[^\\]]*\\]: ([^\r]*)\r\n"));
        for (const auto &m : entry.globalMatch(QString::fromUtf8(LogText())))
            found << m.captured(1);
        return found;
    }

    // Leaves name and requestedTheme unset, which the serializer writes as null.
    static std::shared_ptr<Skin> MakeSkin(const QString &key, bool isDefault)
    {
        auto skin = std::make_shared<Skin>();
        skin->set_key(key);
        skin->set_isDefault(isDefault);
        return skin;
    }
};

// Has to equal the captured short text exactly, because the tests count whole list elements.
const QString kReadFailure = QStringLiteral("ObjectConverter : Deserialize : Error");

TEST_F(ObjectConverterTest, DeserializeGivesNothingForEveryFailureAndLogsTheReadErrors)
{
    struct Case {
        const char *what;
        QString json;
        std::optional<QString> key; // the skin read, or nothing
        bool logged;
    };
    // Missing text, empty text and a JSON null all mean "no object" and are not errors. Text that
    // is there but does not fit the contract gives the same empty result plus one log entry.
    const std::vector<Case> cases = {
        {"missing text", QString(), std::nullopt, false},
        {"empty text", QStringLiteral(""), std::nullopt, false},
        {"JSON null", QStringLiteral("null"), std::nullopt, false},
        {"malformed", QStringLiteral("{"), std::nullopt, true},
        {"text after the value", QStringLiteral(R"({"key":"a"} x)"), std::nullopt, true},
        {"another shape", QStringLiteral("[]"), std::nullopt, true},
        {"null for a flag", QStringLiteral(R"({"isDefault":null})"), std::nullopt, true},
        {"member twice", QStringLiteral(R"({"key":"a","key":"b"})"), std::nullopt, true},
        {"hint of another class", QStringLiteral(R"({"__type":"LanguageModel:#Wavoret.Shared.Strings"})"),
         std::nullopt, true},
        {"readable", QStringLiteral(R"({"key":"Dark","isDefault":true})"), QStringLiteral("Dark"), false},
        {"non-ASCII text", QStringLiteral(R"({"key":"Nuit étoilée"})"), QStringLiteral("Nuit étoilée"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows over the whole loop, so each case looks at the difference and not at the
        // total.
        const qsizetype before = Entries().count(kReadFailure);
        const auto skin = ObjectConverter::Deserialize<Skin>(c.json);
        EXPECT_EQ(skin ? std::optional(skin->key()) : std::nullopt, c.key);
        EXPECT_EQ(Entries().count(kReadFailure) - before, c.logged ? 1 : 0);
    }
}

TEST_F(ObjectConverterTest, TheLogNamesTheContractButNotTheText)
{
    // The key is valid and the flaw is in name, where a boolean stands for text. The log may say
    // which contract failed, but must not quote values from the input.
    EXPECT_EQ(ObjectConverter::Deserialize<Skin>(QStringLiteral(R"({"key":"s3cr3t-value","name":true})")), nullptr);
    const QByteArray log = LogText();
    EXPECT_TRUE(log.contains("\r\nSkin: ")) << log.constData();
    EXPECT_FALSE(log.contains("s3cr3t-value")) << log.constData();
}

TEST_F(ObjectConverterTest, SerializeWritesTheDeclaredContract)
{
    // QString compares a null and an empty text as equal, so this holds for either.
    EXPECT_EQ(ObjectConverter::Serialize(std::shared_ptr<Skin>()), QString());

    auto skin = MakeSkin(QStringLiteral("Nuit/étoilée"), true);
    skin->set_requestedTheme(QStringLiteral(""));
    // Members come out in alphabetical order, not in the order they were set. A slash is escaped,
    // non-ASCII letters are written as they are, and an unset text (null) stays distinct from an
    // empty one.
    EXPECT_EQ(ObjectConverter::Serialize(skin),
              QStringLiteral(R"({"isDefault":true,"key":"Nuit\/étoilée","name":null,"requestedTheme":""})"));

    // a derived object written as its base leaves the derived members out
    auto label = std::make_shared<Types::Base::BroadcastLabelItem>();
    label->set_color(QStringLiteral("red"));
    EXPECT_TRUE(ObjectConverter::Serialize(label).contains(QStringLiteral(R"("color":"red")")));
    // The explicit template argument selects the contract, so the static type decides what is
    // written and not the object behind the pointer.
    const QString asBase = ObjectConverter::Serialize<Types::Base::BroadcastBaseItem>(label);
    EXPECT_FALSE(asBase.isEmpty());
    EXPECT_FALSE(asBase.contains(QStringLiteral("color")));
}

TEST_F(ObjectConverterTest, SerializeGivesEmptyTextWhenWritingFails)
{
    auto artist = std::make_shared<Types::Media::MediaArtist>();
    // JSON has no notation for NaN, which makes this a simple way to have writing fail.
    artist->set_importance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ObjectConverter::Serialize(artist), QString());
    EXPECT_EQ(Entries().count(QStringLiteral("ObjectConverter : Serialize : Error")), 1);
}

// The download history is one list written and read back whole.
TEST_F(ObjectConverterTest, ListsRoundTripAsOneText)
{
    using Types::LivingItems::DownloadingItem;
    auto history = Model::NewRecordList<DownloadingItem>();
    for (const char *guid : {"g-1", "g-2"}) {
        auto item = std::make_shared<DownloadingItem>();
        item->set_DownloadGuid(QString::fromLatin1(guid));
        history->append(item);
    }
    const QString text = ObjectConverter::Serialize(history);
    // Shows that the list is a bare array, that its order is kept and that DownloadGuid is the
    // first member.
    ASSERT_TRUE(text.startsWith(QStringLiteral(R"([{"DownloadGuid":"g-1",)"))) << text.toStdString();

    const auto read = ObjectConverter::Deserialize<QList<std::shared_ptr<DownloadingItem>>>(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ(read->at(1)->DownloadGuid(), QStringLiteral("g-2"));
    // Comparing the text written again covers every serialized member without naming them here.
    EXPECT_EQ(ObjectConverter::Serialize(read), text);
}

TEST_F(ObjectConverterTest, DeserializeListFailsOnlyOnAnElement)
{
    struct Case {
        const char *what;
        QString json;
        QStringList keys;
        bool fails;
    };
    // Text that is not a complete array counts as an empty list without an error, even when it
    // breaks off after a good element. Once the array itself can be read, one bad element fails
    // the whole list, and the good ones before it are not returned.
    const std::vector<Case> cases = {
        {"empty text", QString(), {}, false},
        {"empty object", QStringLiteral("{}"), {}, false},
        {"empty array", QStringLiteral(" [ ] "), {}, false},
        {"no JSON", QStringLiteral("skins"), {}, false},
        {"broken off", QStringLiteral(R"([{"key":"a"},{"key")"), {}, false},
        {"elements in order", QStringLiteral(R"([{"key":"b"},{"key":"a"}])"), {"b", "a"}, false},
        {"element no object", QStringLiteral(R"([{"key":"a"},5])"), {}, true},
        {"null element", QStringLiteral(R"([{"key":"a"},null])"), {}, true},
        {"element unreadable", QStringLiteral(R"([{"key":"a"},{"isDefault":"yes"}])"), {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ObjectConverter::DeserializeList<Skin>(c.json);
        EXPECT_EQ(read.error.has_value(), c.fails);
        QStringList keys;
        for (const auto &skin : read.value)
            keys << skin->key();
        EXPECT_EQ(keys, c.keys);
    }
    EXPECT_FALSE(Entries().contains(kReadFailure)) << "the caller decides about the log";
}

} // namespace
