// The markup's use of a converter: an answer reaches the element, "not set" leaves it at what the
// markup declared.

#include "views/QmlModules.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace Wavoret::Testing {
namespace {

TEST(ConverterBindingTest, NotSetKeepsTheElementsDefault)
{
    // The module's types have to be registered before the component is created, because that is
    // when the markup's types are looked up.
    Shared::Views::QmlModules::Register();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(WAVORET_TEST_QML_DIR "/ConverterProbe.qml")));
    std::unique_ptr<QObject> page(component.create());
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    const auto *icon = page->findChild<QQuickItem *>(QStringLiteral("playingIcon"));
    ASSERT_NE(icon, nullptr);

    EXPECT_TRUE(icon->isVisible()) << "no state yet";
    // The steps run in order on one page, which is why visible ones follow hidden ones: after 200
    // has hidden the icon, 203 must bring it back, so the declared default is restored and not
    // just the last answer kept. The same holds for 205 after 204 and for null after 201.
    const struct {
        QVariant playerState;
        bool visible;
    } steps[] = {{200, false},
                 {203, true},
                 {204, false},
                 {205, true},
                 {201, false},
                 {QVariant::fromValue(nullptr), true},
                 {QStringLiteral("203"), true}};
    for (const auto &step : steps) {
        page->setProperty("playerState", step.playerState);
        EXPECT_EQ(icon->isVisible(), step.visible) << step.playerState.toString().toStdString();
    }
}

} // namespace
} // namespace Wavoret::Testing
