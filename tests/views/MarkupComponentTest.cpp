// The connection of a component to its markup: loaded once, named elements found by objectName and
// checked for their class, a user's change written back only once the component is initialised.

#include "ProcessLogTest.h"
#include "views/MarkupComponent.h"

#include <QPointer>
#include <QQmlEngine>

namespace Wavoret::Testing {
namespace {

using Shared::Views::MarkupComponent;

class ProbeComponent : public MarkupComponent {
    Q_OBJECT
    Q_PROPERTY(double Volume MEMBER Volume)

public:
    ProbeComponent(QQmlEngine &engine, const QString &file)
        : MarkupComponent(engine, QUrl::fromLocalFile(QStringLiteral(WAVORET_TEST_QML_DIR "/") + file))
    {
    }
    using MarkupComponent::InitializeComponent;

    double Volume = 70;
    int connects = 0;
    QPointer<QObject> root, volumeSlider, favButton, missing;

protected:
    void Connect() override
    {
        ++connects;
        root = FindElement(QStringLiteral("probeRoot"), "QQuickItem");
        volumeSlider = FindElement(QStringLiteral("volumeSlider"), "QQuickSlider");
        favButton = FindElement(QStringLiteral("favButton"), "QQuickSlider");
        missing = FindElement(QStringLiteral("noSuchElement"), "QQuickItem");
        WriteBack(volumeSlider, "value", "Volume");
        // The component fills its element from what it holds: that is no user's change.
        if (volumeSlider) {
            volumeSlider->setProperty("value", 20);
        }
    }
};

class MarkupComponentTest : public ProcessLogTest {
protected:
    QQmlEngine engine;
};

TEST_F(MarkupComponentTest, NamedElementsAreFoundByObjectNameAndAWrongClassIsReportedAndLeftEmpty)
{
    ProbeComponent probe(engine, QStringLiteral("MarkupProbe.qml"));
    ASSERT_TRUE(probe.InitializeComponent());

    EXPECT_EQ(probe.root, probe.Root());
    ASSERT_NE(probe.volumeSlider, nullptr);
    EXPECT_EQ(probe.volumeSlider->objectName(), QStringLiteral("volumeSlider"));
    EXPECT_EQ(probe.favButton, nullptr);
    EXPECT_EQ(probe.missing, nullptr);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("ProbeComponent : Connect : favButton is a QQuickButton, not a QQuickSlider")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("noSuchElement")));
    // The markup's root gets its component to bind to.
    EXPECT_EQ(probe.Root()->property("page").value<QObject *>(), &probe);
}

TEST_F(MarkupComponentTest, TheMarkupIsLoadedAndConnectedOnce)
{
    ProbeComponent probe(engine, QStringLiteral("MarkupProbe.qml"));
    ASSERT_TRUE(probe.InitializeComponent());
    QObject *root = probe.Root();
    ASSERT_TRUE(probe.InitializeComponent());
    EXPECT_EQ(probe.Root(), root);
    EXPECT_EQ(probe.connects, 1);
}

TEST_F(MarkupComponentTest, OnlyChangesAfterInitialisationAreWrittenBack)
{
    ProbeComponent probe(engine, QStringLiteral("MarkupProbe.qml"));
    ASSERT_TRUE(probe.InitializeComponent());
    ASSERT_NE(probe.volumeSlider, nullptr);
    EXPECT_EQ(probe.Volume, 70);

    probe.volumeSlider->setProperty("value", 85);
    EXPECT_EQ(probe.Volume, 85);
}

TEST_F(MarkupComponentTest, AMarkupThatDoesNotLoadLeavesTheComponentEmptyAndIsLogged)
{
    ProbeComponent probe(engine, QStringLiteral("BrokenProbe.qml"));
    EXPECT_FALSE(probe.InitializeComponent());
    EXPECT_EQ(probe.Root(), nullptr);
    EXPECT_EQ(probe.connects, 0);
    EXPECT_FALSE(probe.IsInitialized());
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("ProbeComponent : InitializeComponent : Error")) &&
                log.contains(QStringLiteral("NoSuchType")))
        << log.toStdString();
}

} // namespace
} // namespace Wavoret::Testing

#include "MarkupComponentTest.moc"
