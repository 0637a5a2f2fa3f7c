// The station control, its markup declared with its backend as the page declares it: the cover side
// and the arrangement by the measured size (the actual size less its border, in whole pixels), both
// sides announced at every measurement, and size changes followed only once a station has been
// handed over.

#include "ProcessLogTest.h"
#include "views/CustomUIControls/SingleRadioViewControl.h"
#include "views/MarkupComponent.h"
#include "views/QmlModules.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Shared::Views::SingleRadioViewControl;
using ContentStates = SingleRadioViewControl::PageContentStates;

// Loads the real markup around a control owned by the fixture, so the tests can compare the
// control's values with the state the markup ends up in.
class SingleRadioViewControlTest : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        // The modules have to be registered before the component is created, because loading the
        // markup resolves its imports.
        Shared::Views::QmlModules::Register();
        QQmlComponent markup(&engine, Shared::Views::MarkupComponent::ModuleUrl(
                                          QStringLiteral("Views/CustomUIControls/SingleRadioViewControl.qml")));
        ASSERT_TRUE(markup.isReady()) << markup.errorString().toStdString();
        // The control is passed as an initial property, so bindings find it from their first
        // evaluation. The created object has no parent and belongs to the caller, hence the unique
        // pointer.
        item.reset(qobject_cast<QQuickItem *>(
            markup.createWithInitialProperties({{QStringLiteral("control"), QVariant::fromValue(&control)}})));
        ASSERT_NE(item, nullptr) << markup.errorString().toStdString();
    }

    // The control at that actual size, measured once.
    void Measure(double width, double height)
    {
        item->setSize({width, height});
        // Measures explicitly, because a control that has not been given a station does not react
        // to the new size by itself.
        ASSERT_TRUE(RunTask(control.ActivateContentTriggers()));
    }
    // Reads the state from the markup's state group rather than from the control, which shows that
    // the change has reached the visible side.
    QString VisualState() const
    {
        return item->findChild<QObject *>(QStringLiteral("ContentStates"))->property("state").toString();
    }

    QQmlEngine engine;
    SingleRadioViewControl control;
    // Declared last and so destroyed first, while the control and the engine that its markup uses
    // still exist.
    std::unique_ptr<QQuickItem> item;
};

// The border takes 8 from each dimension, so 683 by 458 is measured as 675 by 450, a ratio of
// exactly 1.5. Bounded by the height, landscape leaves 75 free: 301 gives 226 and 399 gives 324.
// The ratio does not decide everywhere: 100 by 300 is landscape, and 1000 by 500 is portrait.
TEST_F(SingleRadioViewControlTest, CoverSideAndArrangementFollowTheMeasuredSize)
{
    const QString portrait = QStringLiteral("VisualSize_Portrait_Desktop_State");
    const QString landscape = QStringLiteral("VisualSize_Landscape_Desktop_State");
    const struct {
        const char *what;
        double width, height;
        ContentStates state;
        int side;
    } cases[] = {
        {"below 400 high: landscape, bounded by the height", 2008, 407, ContentStates::Content_Landscape_Desktop_State, 324},
        {"exactly one and a half times as wide", 683, 458, ContentStates::Content_Landscape_Desktop_State, 230},
        {"one pixel narrower: portrait", 682, 458, ContentStates::Content_Portrait_Desktop_State, 211},
        {"300 high: the fixed side", 2008, 308, ContentStates::Content_Landscape_Desktop_State, 100},
        {"300 high and narrow: the fixed side still", 108, 308, ContentStates::Content_Landscape_Desktop_State, 100},
        {"301 high: bounded by the height", 1008, 309, ContentStates::Content_Landscape_Desktop_State, 226},
        {"301 high: bounded by the width", 508, 309, ContentStates::Content_Landscape_Desktop_State, 160},
        {"500 high and 100 wide", 108, 508, ContentStates::Content_Portrait_Desktop_State, 100},
        {"508.9 high counts as 500", 1008, 508.9, ContentStates::Content_Portrait_Desktop_State, 261},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Measure(c.width, c.height);
        EXPECT_EQ(control.CoverWidth(), c.side);
        EXPECT_EQ(control.CoverHeight(), c.side);
        EXPECT_EQ(control.ContentState(), c.state);
        EXPECT_EQ(VisualState(), c.state == ContentStates::Content_Landscape_Desktop_State ? landscape : portrait);
    }
}

TEST_F(SingleRadioViewControlTest, EveryMeasurementAnnouncesBothSides)
{
    // Measured once before the spy exists, so the second measurement finds an unchanged size and
    // must still announce both sides, width first.
    Measure(1008, 508);
    QSignalSpy changed(&control, &SingleRadioViewControl::PropertyChanged);
    ASSERT_TRUE(RunTask(control.ActivateContentTriggers()));
    QStringList names;
    for (const auto &arguments : changed)
        names << arguments.at(0).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("CoverWidth"), QStringLiteral("CoverHeight")}));
}

TEST_F(SingleRadioViewControlTest, SizeChangesAreFollowedOnceAStationWasHandedOver)
{
    Measure(1008, 508);
    item->setHeight(708);
    // Gives a posted reaction the chance to run. The side stays at 261, the value for 500 high,
    // although the item is now 708 high.
    QCoreApplication::processEvents();
    EXPECT_EQ(control.CoverWidth(), 261);

    // Without a station nothing plays, but the control follows its size from now on.
    ASSERT_TRUE(RunTask(control.SetViewData(nullptr)));
    // 608 is measured as 600 high, 100 more than at first, and the side grows by the same 100 from
    // 261 to 361.
    item->setHeight(608);
    EXPECT_TRUE(WaitUntil([&] { return control.CoverWidth() == 361; })) << control.CoverWidth();
    // A second hand-over must not end the following: at 308 wide the measured width of 300 becomes
    // the limit of the side.
    ASSERT_TRUE(RunTask(control.SetViewData(nullptr)));
    item->setWidth(308);
    EXPECT_TRUE(WaitUntil([&] { return control.CoverWidth() == 300; })) << control.CoverWidth();
}

} // namespace
} // namespace Wavoret::Testing
