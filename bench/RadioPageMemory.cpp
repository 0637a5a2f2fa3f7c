// The resident memory of the radio page with a list of 2,000 stations: the real page in a 1280x800
// window on the desktop family, over a root view model whose radio navigation receives the answer
// from the codec's read of the list's text (the service's shape) instead of the network, with the
// tile sizes of the size module. Without a service address no logo is fetched: every tile decodes
// the default picture at its size, as it would a logo. Measured once the window is up, before the
// page; once the page is shown and its grid laid out; and after the grid was scrolled from top to
// bottom a view at a time (the grid makes tiles as they come into view, and a margin beyond it).
// Prints each figure, the tiles made for the first view and over the whole scroll, and what the
// scroll added per tile it made. With --empty the list has no stations. Settings go to a throw-away
// home. radio-page-memory.sh runs both in turns and prints the medians.

#include "ResidentMemory.h"
#include "StationListText.h"
#include "ThrowAwayHome.h"

#include "api/broadcast/BroadcastFactory.h"
#include "common/settings/LocalSettings.h"
#include "modules/model/pagestate/RadioPageStateModel.h"
#include "viewmodels/WavoretViewModel.h"
#include "views/App.h"
#include "views/LogoImageProvider.h"
#include "views/RadioPage.h"
#include "views/ViewCustomControls/VariableGrid.h"
#include "views/ViewCustomControls/VariableGridView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace Wavoret;
using Shared::Views::ViewCustomControls::VariableGrid;

namespace {

constexpr int STATIONS = 2000;
constexpr int LIMIT_MS = 20000;
// QQuickImageBase::Loading
constexpr int IMAGE_LOADING = 2;

// Runs the event loop a few milliseconds at a time until done() holds; false after the limit.
bool WaitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > LIMIT_MS)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Until the window has shown two new frames, so that what was laid out is also drawn.
bool WaitForFrames(QQuickWindow &window)
{
    int frames = 0;
    const auto counting = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    window.update();
    const bool drawn = WaitUntil([&frames, &window] {
        if (frames == 1)
            window.update();
        return frames >= 2;
    });
    QObject::disconnect(counting);
    return drawn;
}

void CollectItems(QQuickItem *item, QList<QQuickItem *> &tiles, bool &imagesLoading)
{
    if (qobject_cast<VariableGrid *>(item) != nullptr)
        tiles.append(item);
    if (item->objectName() == QLatin1String("logoImage") && item->property("status").toInt() == IMAGE_LOADING)
        imagesLoading = true;
    for (QQuickItem *child : item->childItems())
        CollectItems(child, tiles, imagesLoading);
}

struct InView {
    QList<QQuickItem *> tiles;
    bool imagesLoading = false;
};

InView Look(QQuickItem *list)
{
    InView view;
    CollectItems(list, view.tiles, view.imagesLoading);
    return view;
}

// Drawn with every logo in view delivered; the tiles then in view.
QList<QQuickItem *> Settle(QQuickWindow &window, QQuickItem *list)
{
    WaitForFrames(window);
    WaitUntil([list] { return !Look(list).imagesLoading; });
    WaitForFrames(window);
    return Look(list).tiles;
}

int Fail(const char *what)
{
    std::fprintf(stderr, "radio page memory: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const Bench::ThrowAwayHome home;
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QLatin1String(Shared::Views::App::CONTROLS_STYLE));
    Shared::Views::App::UseIconTheme();
    const bool empty = application.arguments().contains(QStringLiteral("--empty"));
    Common::Settings::LocalSettings::SetDeviceFamily(Common::DeviceFamily::DESKTOP);

    QQmlEngine engine;
    Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
    Shared::ViewModel::WavoretViewModel root;
    if (!root.SizeController()->ActivateModule())
        return Fail("no tile sizes");
    const QString text = Bench::StationListText::Make(empty ? 0 : STATIONS);
    Shared::ViewModel::NavigationLinks links;
    links.SendItemRequest = [&text](QString, QString, QString, QString,
                                    int) -> QCoro::Task<Shared::ViewModel::NavigationLinks::Answer> {
        co_return Api::Broadcast::BroadcastFactory().GetBroadcastAnswer(text, QString(), false, false);
    };
    root.NavigationController()->SetLinks(std::move(links));
    root.NavigationController()->ActivateModule(root);

    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    if (!WaitUntil([&window] { return window.isExposed(); }) || !WaitForFrames(window))
        return Fail("the window shows nothing");
    const long before = Bench::ResidentMemory::Kilobytes();

    Shared::Views::RadioPage page(engine);
    QQuickItem *pageItem = page.PageItem();
    if (pageItem == nullptr)
        return Fail("the page did not load");
    pageItem->setParentItem(window.contentItem());
    pageItem->setSize(window.size());
    page.NavigatedTo({&root, nullptr, QString()});
    auto *list = pageItem->findChild<QQuickItem *>(QStringLiteral("tileGridList"));
    const auto *state = qobject_cast<Shared::Model::PageStateModel::RadioPageStateModel *>(page.PageState());
    if (list == nullptr || state == nullptr)
        return Fail("no tile grid");
    const bool laidOut = WaitUntil([list, state, empty] {
        const auto &groups = state->ServerItemsCollectionViewSource();
        const int rows = list->property("count").toInt();
        return state->InternalListViewData() && (empty || (groups->rowCount() > 0 && rows > 0));
    });
    if (!laidOut)
        return Fail("the answer did not reach the grid");
    const QList<QQuickItem *> first = Settle(window, list);
    const long shown = Bench::ResidentMemory::Kilobytes();

    QSet<QObject *> entries;
    auto note = [&entries](const QList<QQuickItem *> &tiles) {
        for (QQuickItem *tile : tiles) {
            if (QObject *entry = tile->property("dataContext").value<QObject *>())
                entries.insert(entry);
        }
    };
    note(first);
    // A view at a time; the list's height estimate grows as it makes rows, so the end is read anew.
    const qreal step = list->height();
    while (!list->property("atYEnd").toBool()) {
        const qreal y = list->property("contentY").toReal();
        const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal() - step;
        const qreal next = qMin(y + step, end);
        if (next <= y)
            break;
        list->setProperty("contentY", next);
        note(Settle(window, list));
    }
    const long scrolled = Bench::ResidentMemory::Kilobytes();

    const qsizetype made = entries.size() - first.size();
    std::printf("rss-before-kb %ld\n", before);
    std::printf("rss-shown-kb %ld\n", shown);
    std::printf("rss-scrolled-kb %ld\n", scrolled);
    std::printf("tiles-made-first %lld\n", static_cast<long long>(first.size()));
    std::printf("tiles-made-total %lld\n", static_cast<long long>(entries.size()));
    std::printf("scroll-growth-per-tile-kb %.2f\n", made > 0 ? double(scrolled - shown) / double(made) : 0.0);
    return 0;
}
