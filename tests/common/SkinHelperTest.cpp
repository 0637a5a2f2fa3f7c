/*
 * Checks how a skin list in JSON is read, which skin is the default, how a key finds its skin and
 * where the theme setting starts. The list in use is static state of SkinHelper, so the fixture
 * points it at the packaged list before and after each test. The tests write small lists of their
 * own, switch to them with UseSkinsFile and compare keys instead of pointers.
 */
#include "common/SkinHelper.h"
#include "common/settings/LocalSettings.h"

#include "SettingsFixture.h"
#include "TempHome.h"

#include <vector>

using namespace Wavoret::Shared;
using namespace Wavoret::Testing;
using Wavoret::Common::Settings::LocalSettings;

namespace {

const QString kPackageFile = QStringLiteral(":/Skins.json");

class SkinHelperTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        SkinHelper::UseSkinsFile(kPackageFile);
    }

    void TearDown() override
    {
        // ConnectThemeSettingDefault leaves a key source in LocalSettings; an empty one keeps it
        // from reaching later tests.
        LocalSettings::SetDefaultSkinKeySource({});
        SkinHelper::UseSkinsFile(kPackageFile);
        SettingsFixture::TearDown();
    }

    QString SkinsFile(const QByteArray &text) { return WriteFile(folder.filePath("Skins.json"), text); }

    static QStringList Keys(const QList<std::shared_ptr<SkinHelper::Skin>> &skins)
    {
        QStringList keys;
        for (const auto &skin : skins)
            keys << skin->key();
        return keys;
    }

    // A null skin becomes nullopt, so a test can expect no skin at all without dereferencing the
    // pointer.
    static std::optional<QString> Key(const std::shared_ptr<SkinHelper::Skin> &skin)
    {
        return skin ? std::optional(skin->key()) : std::nullopt;
    }
};

// The application needs both themes from the list it ships with, and one default among them.
TEST_F(SkinHelperTest, ThePackageListsALightAndADarkSkin)
{
    const auto skins = SkinHelper::ReadFromDefaultFile(kPackageFile);
    QStringList defaults;
    for (const auto &skin : skins) {
        if (skin->isDefault())
            defaults << skin->key();
    }
    // Stops here when there is none, as first() below needs a list that is not empty.
    ASSERT_EQ(defaults.size(), 1) << defaults.join(',').toStdString();
    EXPECT_EQ(Key(SkinHelper::GetDefaultSkin()), defaults.first());
    EXPECT_EQ(SkinHelper::GetApplicationTheme(SkinHelper::GetSkin(QStringLiteral("Light"))), ApplicationTheme::Light);
    EXPECT_EQ(SkinHelper::GetApplicationTheme(SkinHelper::GetSkin(QStringLiteral("Dark"))), ApplicationTheme::Dark);
    // GetSkin answers an unknown key with the default skin, so the keys are compared too; that
    // shows both skins are really listed.
    EXPECT_EQ(Key(SkinHelper::GetSkin(QStringLiteral("Light"))), QStringLiteral("Light"));
    EXPECT_EQ(Key(SkinHelper::GetSkin(QStringLiteral("Dark"))), QStringLiteral("Dark"));
}

TEST_F(SkinHelperTest, TheDefaultIsTheFirstMarkedSkinElseTheFirstSkin)
{
    struct Case {
        const char *what;
        QByteArray text;
        QStringList keys;
        std::optional<QString> defaultKey;
    };
    // A bad element ends the list: A stays, while C after it is lost although it is marked, so A
    // is the default. Text that breaks off gives no skins at all, even though A was complete.
    const std::vector<Case> cases = {
        {"one default", R"([{"key":"A","isDefault":false},{"key":"B","isDefault":true}])", {"A", "B"}, "B"},
        {"two defaults", R"([{"key":"A"},{"key":"B","isDefault":true},{"key":"C","isDefault":true}])", {"A", "B", "C"}, "B"},
        {"no default", R"([{"key":"A","isDefault":false},{"key":"B"}])", {"A", "B"}, "A"},
        {"an element that is no skin", R"([{"key":"A"},{"key":[5]},{"key":"C","isDefault":true}])", {"A"}, "A"},
        {"malformed", R"([{"key":"A","isDefault":true},{"key":)", {}, std::nullopt},
        {"no array", R"({"key":"A","isDefault":true})", {}, std::nullopt},
        {"empty array", "[]", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = SkinsFile(c.text);
        EXPECT_EQ(Keys(SkinHelper::ReadFromDefaultFile(file)), c.keys);
        // Each case overwrites the same path, so this call has to lead to a fresh read although
        // the name is unchanged.
        SkinHelper::UseSkinsFile(file);
        EXPECT_EQ(Key(SkinHelper::GetDefaultSkin()), c.defaultKey);
        EXPECT_EQ(Key(SkinHelper::GetSkin(QStringLiteral("unknown"))), c.defaultKey);
    }
    EXPECT_TRUE(SkinHelper::ReadFromDefaultFile(folder.filePath("missing.json")).isEmpty());
}

TEST_F(SkinHelperTest, GetSkinMatchesTheKeyExactly)
{
    SkinHelper::UseSkinsFile(SkinsFile(R"([{"key":"Ocean"},{"key":"Dusk","isDefault":true},{"key":"ocean"},{"key":"Ocean","name":"second"}])"));
    // Case and trailing spaces count: OCEAN and "Ocean " match nothing and give Dusk, the marked
    // default, not Ocean, the first entry.
    const std::vector<std::pair<QString, QString>> cases = {
        {"ocean", "ocean"}, {"Ocean", "Ocean"}, {"OCEAN", "Dusk"}, {"", "Dusk"}, {QString(), "Dusk"}, {"Ocean ", "Dusk"},
    };
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(Key(SkinHelper::GetSkin(key)), expected) << key.toStdString();
    EXPECT_TRUE(SkinHelper::GetSkin(QStringLiteral("Ocean"))->name().isNull()) << "the first of a key wins";
}

TEST_F(SkinHelperTest, TheThemeSettingStartsAtTheDefaultSkin)
{
    // Dusk is marked but second, so the result cannot come from taking the first skin.
    SkinHelper::UseSkinsFile(SkinsFile(R"([{"key":"Light"},{"key":"Dusk","isDefault":true}])"));
    SkinHelper::ConnectThemeSettingDefault();
    EXPECT_EQ(LocalSettings::AppThemeStyle(), QStringLiteral("Dusk"));
    EXPECT_EQ(Container().Value(QStringLiteral("AppThemeStyle")).toString(), QStringLiteral("Dusk"));
}

} // namespace
