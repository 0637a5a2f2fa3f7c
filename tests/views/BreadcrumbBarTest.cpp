// The breadcrumb bar of the directory pages: the list answer's trail in order (or the page's last
// breadcrumb alone), a picked crumb reaches the page, a crumb that leads nowhere cannot be picked,
// pages without breadcrumbs show none, and a phone's narrow bar shows its last crumb whole.
// Screenshots per family go to screens/.

#include "ControlFixture.h"
#include "model/ForQml.h"
#include "model/base/BroadcastBreadcrumb.h"

#include <QSignalSpy>

namespace Wavoret::Testing {
namespace {

using Types::Base::BroadcastBreadcrumb;

// The tests load the bar's QML through Bar with crumbs made here, then read, click or photograph
// the items it really shows. Texts finds those items by object name and visibility, and Words
// turns them into strings to compare. A crumb with an empty navigation address is one that leads
// nowhere. The fixture keeps the crumbs used by several tests, so a picked one can be compared by
// its address in memory.
std::shared_ptr<BroadcastBreadcrumb> Crumb(const QString &text, const QString &navigationUrl)
{
    auto crumb = std::make_shared<BroadcastBreadcrumb>();
    crumb->set_text(text);
    crumb->set_navigationURL(navigationUrl);
    return crumb;
}

class BreadcrumbBarTest : public ControlFixture {
protected:
    static constexpr const char *FILE = "Views/ViewCustomControls/BreadcrumbBar.qml";
    static constexpr int RADIO = static_cast<int>(Common::FrameName::RADIO);

    // The bar gets both the trail and the single breadcrumb latest in every case; which of them it
    // shows is for the bar to decide from the page and the trail.
    QQuickItem *Bar(const Family &family, int page, const QList<std::shared_ptr<BroadcastBreadcrumb>> &crumbs,
                    int height = 40)
    {
        QList<QObject *> trail;
        for (const auto &crumb : crumbs) {
            trail << Model::ForQml(crumb);
        }
        return Show(QLatin1String(FILE), family,
                    {{QStringLiteral("page"), page}, {QStringLiteral("trail"), QVariant::fromValue(trail)},
                     {QStringLiteral("breadcrumb"), QVariant::fromValue<QObject *>(Model::ForQml(latest))}},
                    {family.window.width(), height});
    }
    // The texts of the shown crumbs, left to right.
    static QList<QQuickItem *> Texts(QQuickItem *bar)
    {
        QList<QQuickItem *> texts;
        // The crumbs are children of the content item, next to whatever else the bar puts there,
        // hence the check of name and visibility.
        for (QQuickItem *crumb : qobject_cast<QQuickItem *>(bar->property("contentItem").value<QObject *>())->childItems()) {
            if (crumb->objectName() == QLatin1String("breadcrumb") && crumb->isVisible()) {
                texts << crumb->findChild<QQuickItem *>(QStringLiteral("breadcrumbText"));
            }
        }
        // The order of child items need not be their order on screen, so they are sorted by their
        // left edge in the scene.
        std::sort(texts.begin(), texts.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).x() < b->mapToScene({}).x(); });
        return texts;
    }
    static QStringList Words(const QList<QQuickItem *> &texts)
    {
        QStringList words;
        for (QQuickItem *text : texts) {
            words << text->property("text").toString();
        }
        return words;
    }

    // Wider than a phone.
    QList<std::shared_ptr<BroadcastBreadcrumb>> LongTrail() const
    {
        // Six crumbs in all: Radio, the four below and Late Night Jazz at the end, which the
        // narrow bar has to show whole.
        QList<std::shared_ptr<BroadcastBreadcrumb>> trail{radio};
        for (const char *text : {"Countries", "United Kingdom", "London", "Jazz and Blues"}) {
            trail << Crumb(QLatin1String(text), QStringLiteral("/broadcast/radio/browse/x/"));
        }
        return trail << nowhere;
    }

    std::shared_ptr<BroadcastBreadcrumb> radio = Crumb(QStringLiteral("Radio"), QStringLiteral("/broadcast/radio/browse/HomeView/"));
    std::shared_ptr<BroadcastBreadcrumb> jazz = Crumb(QStringLiteral("Jazz"), QStringLiteral("/broadcast/radio/browse/genre/jazz/"));
    std::shared_ptr<BroadcastBreadcrumb> nowhere = Crumb(QStringLiteral("Late Night Jazz"), QString());
    // Has the same text as radio but is another object and leads nowhere. It is what the bar shows
    // when the trail is empty.
    std::shared_ptr<BroadcastBreadcrumb> latest = Crumb(QStringLiteral("Radio"), QString());
};

TEST_F(BreadcrumbBarTest, ThePickedCrumbReachesThePageAndOneThatLeadsNowhereCannotBePicked)
{
    QQuickItem *bar = Bar(FAMILIES[0], RADIO, {radio, jazz, nowhere});
    ASSERT_NE(bar, nullptr);
    // The signal is looked up by its text, so the argument type has to be written in full, with
    // its namespaces, exactly as the bar declares it.
    QSignalSpy picked(bar, SIGNAL(selectionChanged(Wavoret::Types::Base::BroadcastBreadcrumb*)));
    const auto texts = Texts(bar);
    // Stops the test here if a crumb is missing, because the clicks below index into this list.
    ASSERT_EQ(Words(texts), QStringList({QStringLiteral("Radio"), QStringLiteral("Jazz"), QStringLiteral("Late Night Jazz")}));

    const auto centre = [](QQuickItem *item) { return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint(); };
    // The crumb that leads nowhere is clicked first: the spy must still be empty, and the next
    // click then has to account for exactly one signal.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre(texts[2]));
    EXPECT_TRUE(picked.isEmpty());
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre(texts[1]));
    ASSERT_EQ(picked.size(), 1);
    // The page gets the very object that was in the trail, not merely one with the same text.
    EXPECT_EQ(picked[0][0].value<QObject *>(), jazz.get());
    EXPECT_EQ(bar->property("selectedItem").value<QObject *>(), jazz.get());
}

TEST_F(BreadcrumbBarTest, WhatTheBarShows)
{
    const struct {
        const char *name;
        int page;
        QList<std::shared_ptr<BroadcastBreadcrumb>> trail;
        QStringList shown;
    } cases[] = {
        {"the podcast page's trail", static_cast<int>(Common::FrameName::PODCAST), {radio, jazz}, {"Radio", "Jazz"}},
        {"no trail: the last breadcrumb", RADIO, {}, {"Radio"}},
        {"a page without breadcrumbs", static_cast<int>(Common::FrameName::DASHBOARD), {radio, jazz}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem *bar = Bar(FAMILIES[0], c.page, c.trail);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Words(Texts(bar)), c.shown);
    }
}

TEST_F(BreadcrumbBarTest, ANarrowBarShowsItsLastCrumbWhole)
{
    QQuickItem *bar = Bar(FAMILIES[1], RADIO, LongTrail());
    ASSERT_NE(bar, nullptr);
    QQuickItem *last = nullptr;
    // The bar may reach its final position some time after it is shown, so the items are fetched
    // anew in each pass until the last crumb's right edge lies within the bar.
    ASSERT_TRUE(WaitUntil([&] {
        const auto texts = Texts(bar);
        last = texts.isEmpty() ? nullptr : texts.last();
        return last && last->mapRectToScene({{}, last->size()}).right() <= bar->width();
    }));
    EXPECT_EQ(last->property("text").toString(), QStringLiteral("Late Night Jazz"));
    // With the right edge settled above, this rules out a crumb cut off on the left, and the next
    // check one shortened with an ellipsis.
    EXPECT_GE(last->mapToScene({}).x(), 0);
    EXPECT_FALSE(last->property("truncated").toBool());
}

TEST_F(BreadcrumbBarTest, ScreenshotsOfEachFamily)
{
    for (const Family &family : FAMILIES) {
        SCOPED_TRACE(family.name);
        // The console's bar is taken at a height of 56, the others at 40, the default of Bar.
        QQuickItem *bar = Bar(family, RADIO, LongTrail(), family.family == Common::DeviceFamily::XBOX ? 56 : 40);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(Screenshot(*bar, QStringLiteral("BreadcrumbBar-%1").arg(QLatin1String(family.name))));
    }
}

} // namespace
} // namespace Wavoret::Testing
