// The connection of a component to its markup: loaded once, the component and the initial properties
// handed to the root before its bindings run, a markup that does not load logged.

#include "ProcessLogTest.h"
#include "views/MarkupComponent.h"

#include <QQmlEngine>

namespace Wavoret::Testing {
namespace {

using Shared::Views::MarkupComponent;

class ProbeComponent : public MarkupComponent {
    Q_OBJECT

public:
    ProbeComponent(QQmlEngine &engine, const QString &file, const QVariantMap &properties = {})
        : MarkupComponent(engine, QUrl::fromLocalFile(QStringLiteral(WAVORET_TEST_QML_DIR "/") + file))
    {
        SetInitialProperties(properties);
    }
    using MarkupComponent::InitializeComponent;

    int connects = 0;

protected:
    void Connect() override { ++connects; }
};

class MarkupComponentTest : public ProcessLogTest {
protected:
    QQmlEngine engine;
};

TEST_F(MarkupComponentTest, TheRootGetsTheComponentAndTheInitialPropertiesBeforeItsBindingsRun)
{
    ProbeComponent probe(engine, QStringLiteral("MarkupProbe.qml"), {{QStringLiteral("caption"), QStringLiteral("Hello")}});
    ASSERT_TRUE(probe.InitializeComponent());
    EXPECT_EQ(probe.Root()->property("page").value<QObject *>(), &probe);
    // Read by a binding when the root was made: the value was there.
    EXPECT_EQ(probe.Root()->property("captionAtStart").toString(), QStringLiteral("Hello"));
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
