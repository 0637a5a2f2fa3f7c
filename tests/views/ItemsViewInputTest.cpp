// The list input of a directory page over a root view model whose requests go to a fake service:
// which of a list's inputs act is decided by the device family once the page has loaded; until then
// none of them does.

#include "../viewmodels/NavigationFixture.h"

#include "common/settings/LocalSettings.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "views/ItemsViewInput.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::Settings::LocalSettings;
using Shared::Views::ItemsViewInput;

class ItemsViewInputTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        Items().SetTimeoutForDoubleTapped(std::chrono::milliseconds(0));
        genre->set_navigationURL(QStringLiteral("genre/jazz/"));
        genre->set_text(QStringLiteral("Jazz"));
    }

    // Whether the input reached the list input view model: a navigation asks the service, a double
    // tap takes the single tap's mark away.
    bool Acts(ItemsViewInput &input, const char *kind)
    {
        sent.clear();
        Items().set_SingleTap(true);
        const QLatin1String what(kind);
        if (what == QLatin1String("tap"))
            input.itemsView_Tapped(genre.get(), QString(), {});
        else if (what == QLatin1String("selection"))
            input.itemsView_SelectionChanged(genre.get(), {});
        else if (what == QLatin1String("item click"))
            input.itemsView_ItemClick(genre.get(), QString(), {});
        else
            input.itemsView_DoubleTapped(genre.get(), QString(), {});
        QTest::qWait(20);
        Common::ActionLocker::Instance().UnlockActions();
        return what == QLatin1String("double tap") ? !Items().SingleTap() : !sent.isEmpty();
    }

    std::shared_ptr<Types::Radio::BroadcastRadioGenreItem> genre = std::make_shared<Types::Radio::BroadcastRadioGenreItem>();
};

TEST_F(ItemsViewInputTest, TheFamilysInputsActOnceThePageHasLoaded)
{
    const struct {
        const char *name;
        DeviceFamily family;
        bool takesSelections;
        bool loaded;
        std::vector<const char *> acting;
    } cases[] = {
        {"not loaded yet", DeviceFamily::DESKTOP, true, false, {}},
        {"desktop", DeviceFamily::DESKTOP, true, true, {"tap", "double tap"}},
        {"phone's grid", DeviceFamily::MOBILE, true, true, {"selection"}},
        {"phone's list that takes no selections", DeviceFamily::MOBILE, false, true, {"tap"}},
        {"console", DeviceFamily::XBOX, true, true, {"item click"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LocalSettings::SetDeviceFamily(c.family);
        ItemsViewInput input(Common::FrameName::RADIO, [this] { return root.NavigationController()->ItemsViewNavigation(); },
                             c.takesSelections);
        QSignalSpy itemClickEnabled(&input, &ItemsViewInput::ItemClickEnabledChanged);
        if (c.loaded)
            input.InitializeRulesDueToDeviceType();
        EXPECT_EQ(input.ItemClickEnabled(), c.loaded && c.family == DeviceFamily::XBOX);
        EXPECT_EQ(itemClickEnabled.size(), c.loaded ? 1 : 0);
        for (const char *kind : {"tap", "double tap", "selection", "item click"}) {
            const bool acting = std::find_if(c.acting.begin(), c.acting.end(), [kind](const char *k) {
                                    return QLatin1String(k) == QLatin1String(kind);
                                }) != c.acting.end();
            EXPECT_EQ(Acts(input, kind), acting) << kind;
        }
    }
}

} // namespace
} // namespace Wavoret::Testing
