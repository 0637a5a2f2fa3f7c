/*
 * Turns typed text into a search on the page that is open when typing pauses. SetSearchQuery
 * stores the text and restarts a delay timer; its tick leads through MakeSearch to
 * MakeSearchByParameters, which awaits the page's view model. A second timer raises InProgress
 * only when the search outlasts its interval. The view model must be given by ActivateModule
 * first, since without it a search finds no page to fill.
 */
#include "GlobalSearchControllerModule.h"

#include "modules/command/CommandControllerModule.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationControllerModule.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include <QPointer>

namespace Wavoret::Shared::ViewModel::Modules::Search {

using Common::FrameName;

GlobalSearchControllerModule::GlobalSearchControllerModule()
{
    SetIntervals(SEARCH_DELAY, PROGRESS_DELAY);
    connect(&dispatcherTimer, &QTimer::timeout, this, &GlobalSearchControllerModule::dispatcherTimer_Tick);
    connect(&dispatcherProgressTimer, &QTimer::timeout, this,
            &GlobalSearchControllerModule::dispatcherProgressTimer_Tick);
}

GlobalSearchControllerModule::~GlobalSearchControllerModule() = default;

void GlobalSearchControllerModule::SetIntervals(std::chrono::milliseconds searchDelay,
                                                std::chrono::milliseconds progressDelay)
{
    // Setting the interval does not start an idle timer, so the constructor and tests can call
    // this freely.
    dispatcherTimer.setInterval(searchDelay);
    dispatcherProgressTimer.setInterval(progressDelay);
}

void GlobalSearchControllerModule::ActivateModule(WavoretViewModel &value)
{
    // Only the address is kept, so the view model must outlive its use here.
    wavoretViewModel = &value;
    navigationController = value.NavigationController();
}

void GlobalSearchControllerModule::SetSearchQuery(const QString &value)
{
    if (value == searchQuery)
        return;
    // Stored before the clear command runs, so a nested call with the same text ends at the check
    // above.
    StoreQuery(value);
    if (searchQuery.isEmpty()) {
        // the command of the latest activation: the command module makes its commands anew each time
        auto *commands = wavoretViewModel ? wavoretViewModel->CommandsController() : nullptr;
        if (auto *clearText = commands ? commands->ClearTextBoxTextCommand() : nullptr)
            clearText->Execute({});
    } else {
        StartSearch();
    }
    Q_EMIT PropertyChanged(QStringLiteral("SearchQuery"));
    Q_EMIT SearchQueryChanged();
}

void GlobalSearchControllerModule::SetSpySearchQuery(const QString &value)
{
    // Stores and announces the text without starting a search or running the clear command.
    StoreQuery(value);
    Q_EMIT PropertyChanged(QStringLiteral("SearchQuery"));
    Q_EMIT SearchQueryChanged();
}

void GlobalSearchControllerModule::StoreQuery(const QString &value)
{
    searchQuery = value;
    // The length counts UTF-16 units, spaces included; MakeSearch drops queries that are too
    // short.
    isSearchQueryUseful = searchQuery.size() >= USEFUL_QUERY_LENGTH;
}

void GlobalSearchControllerModule::set_InProgress(bool value)
{
    inProgress = value;
    Q_EMIT PropertyChanged(QStringLiteral("InProgress"));
    Q_EMIT InProgressChanged();
}

void GlobalSearchControllerModule::StartSearch()
{
    const std::lock_guard guard(lockObject);
    // Starting a running timer restarts it, so each keystroke puts the search off again. No new
    // search is scheduled while progress is showing.
    if (!inProgress)
        dispatcherTimer.start();
}

void GlobalSearchControllerModule::StopSearch()
{
    const std::lock_guard guard(lockObject);
    dispatcherTimer.stop();
}

void GlobalSearchControllerModule::Clear()
{
    // SetSpySearchQuery takes no lock itself; slots connected directly to its signals run while
    // this one is held.
    const std::lock_guard guard(lockObject);
    SetSpySearchQuery(QStringLiteral(""));
}

QString GlobalSearchControllerModule::HexQuery(const QString &query)
{
    const QByteArray bytes = query.toUtf8();
    // toHex puts the separator only between bytes, so the first percent sign is added here: "é" is
    // the bytes C3 A9 and becomes %C3%A9. Empty text gives an empty string, not a lone percent
    // sign.
    return bytes.isEmpty() ? QString() : QLatin1Char('%') + QString::fromLatin1(bytes.toHex('%').toUpper());
}

void GlobalSearchControllerModule::dispatcherTimer_Tick()
{
    // nobody awaits it: the page it fills shows the outcome
    MakeSearch();
}

QCoro::Task<> GlobalSearchControllerModule::MakeSearch()
{
    // Stopped by hand so that one pause in typing makes one search.
    dispatcherTimer.stop();
    dispatcherProgressTimer.stop();
    if (!isSearchQueryUseful)
        co_return;
    // Text and page are fixed at this moment; later typing does not alter the search under way.
    co_await MakeSearchByParameters(HexQuery(searchQuery), TextQuery(searchQuery),
                                    Model::ActivePageKeeper::Instance().ActivePage());
}

QCoro::Task<> GlobalSearchControllerModule::MakeSearchByParameters(QString hexQuery, QString textQuery,
                                                                   FrameName currentFrame)
{
    // Becomes null if this object is deleted while the search is awaited.
    const QPointer<GlobalSearchControllerModule> self(this);
    dispatcherProgressTimer.start();
    // Held here: an activation may replace the page view models while the search runs.
    switch (currentFrame) {
    case FrameName::DASHBOARD:
        if (const std::shared_ptr<DashboardNavigationViewModel> dashboard =
                navigationController ? navigationController->DashboardNavigation() : nullptr)
            co_await dashboard->DashboardSearch(std::move(hexQuery), std::move(textQuery));
        break;
    // Both radio pages share one search, which takes the encoded query only.
    case FrameName::RADIO:
    case FrameName::SINGLE_RADIO:
        if (const std::shared_ptr<RadioNavigationViewModel> radio =
                navigationController ? navigationController->RadioNavigation() : nullptr)
            co_await radio->RadioSearch(std::move(hexQuery));
        break;
    case FrameName::PODCAST:
    case FrameName::EPISODE:
        // the podcast search, once the podcast view model is built
        break;
    default:
        break;
    }
    // After deletion no member may be touched, not even the timers.
    if (!self)
        co_return;
    // A search that ends before the tick never shows progress, as the pending tick is cancelled.
    dispatcherProgressTimer.stop();
    set_InProgress(false);
}

void GlobalSearchControllerModule::dispatcherProgressTimer_Tick()
{
    set_InProgress(true);
    // Stopped after its first tick, as the flag needs raising only once per search.
    dispatcherProgressTimer.stop();
}

} // namespace Wavoret::Shared::ViewModel::Modules::Search
