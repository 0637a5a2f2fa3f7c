// The markup picks a tile's delegate with the selectors' key: the same entries get the desktop or the
// phone templates by the stored device family, read again whenever the delegates are made.

#include "views/QmlModules.h"
#include "TempHome.h"
#include "common/settings/LocalSettings.h"
#include "model/ForQml.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "views/selectors/TemplateSelectors.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::Settings::LocalSettings;

std::shared_ptr<Types::Radio::BroadcastRadioListItem> Station(const QString &customStyle)
{
    auto station = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    station->set_customStyle(customStyle);
    return station;
}

class TemplateChooserTest : public TempHomeTest {
protected:
    // The base is set up first, and the QML types are registered before Chosen creates a component
    // that needs them.
    void SetUp() override
    {
        TempHomeTest::SetUp();
        Shared::Views::QmlModules::Register();
    }

    // The delegates that a fresh list over the entries makes, as "objectName:width".
    QStringList Chosen()
    {
        QVariantList entries;
        for (const auto &record : records) {
            // The cast makes the variant hold a plain QObject pointer for each entry. The records
            // member keeps the entries alive while the list uses them.
            entries << QVariant::fromValue(static_cast<QObject *>(Model::ForQml(record)));
        }
        // Component and list are made anew on each call, so every delegate is chosen again under
        // the family stored at that moment.
        QQmlComponent component(&engine,
                                QUrl::fromLocalFile(QStringLiteral(WAVORET_TEST_QML_DIR "/TemplateChooserProbe.qml")));
        std::unique_ptr<QObject> list(component.createWithInitialProperties({{QStringLiteral("entries"), entries}}));
        // When the markup fails to load, its error text is printed and an empty list returned, so
        // the caller's comparison fails without a null list being used.
        EXPECT_NE(list, nullptr) << component.errorString().toStdString();
        if (!list) {
            return {};
        }
        QVariant rows;
        // The function is called by name, and its result arrives as a QVariant because QML
        // functions return that type.
        QMetaObject::invokeMethod(list.get(), "chosen", Q_RETURN_ARG(QVariant, rows));
        return rows.toStringList();
    }

    QQmlEngine engine;
    // The order of the records is the order of the expected strings in the test.
    QList<std::shared_ptr<Model::Record>> records{Station(QStringLiteral("small")), Station(QStringLiteral("large")),
                                                  std::make_shared<Types::Base::BroadcastPinnedItem>(),
                                                  std::make_shared<Types::Base::BroadcastBaseItem>()};
};

TEST_F(TemplateChooserTest, TheDeviceFamilyPicksTheDelegatesEachTimeTheyAreMade)
{
    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    // The small station and the plain entry keep their tiles on both families; the large station
    // and the pinned entry change. The large one is 20 wide, the others 10.
    EXPECT_EQ(Chosen(), QStringList({QStringLiteral("fakeTile:10"), QStringLiteral("desktopStationTile:20"),
                                     QStringLiteral("desktopPinnedTile:10"), QStringLiteral("otherTile:10")}));

    LocalSettings::SetDeviceFamily(DeviceFamily::MOBILE);
    EXPECT_EQ(Chosen(), QStringList({QStringLiteral("fakeTile:10"), QStringLiteral("largePhoneStationTile:20"),
                                     QStringLiteral("phonePinnedTile:10"), QStringLiteral("otherTile:10")}));
}

} // namespace
} // namespace Wavoret::Testing
