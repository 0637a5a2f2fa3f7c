#pragma once
// Runs the shared search box: the box is bound to SearchQuery; each change restarts the search delay,
// and once the text has been still that long a useful query (3 characters or more) goes to the page
// in front, as the percent-encoded form of its UTF-8 bytes and as lower-cased text. A search that is
// still running after the progress delay switches InProgress on for the pages' busy indicators.
// Emptying the box runs the clear-text command instead.
//
// Used on the user interface thread (its timers live there).

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <mutex>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}
namespace Wavoret::Shared::ViewModel::Modules::Navigation {
class NavigationControllerModule;
}

namespace Wavoret::Shared::ViewModel::Modules::Search {

class GlobalSearchControllerModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(QString SearchQuery READ SearchQuery WRITE SetSearchQuery NOTIFY SearchQueryChanged)
    Q_PROPERTY(bool InProgress READ InProgress NOTIFY InProgressChanged)

public:
    static constexpr std::chrono::milliseconds SEARCH_DELAY{750};
    static constexpr std::chrono::milliseconds PROGRESS_DELAY{1000};
    static constexpr int USEFUL_QUERY_LENGTH = 3;

    GlobalSearchControllerModule();
    ~GlobalSearchControllerModule() override;
    // Tests shorten the two delays.
    void SetIntervals(std::chrono::milliseconds searchDelay, std::chrono::milliseconds progressDelay);

    // Keeps the root view model and its navigation module; both outlive this module's use of them.
    // Until then a query goes nowhere and an emptied box runs no command.
    void ActivateModule(WavoretViewModel &wavoretViewModel);

    QString SearchQuery() const { return searchQuery; }
    // A different text is stored and either runs the clear-text command (empty) or restarts the delay;
    // an equal text changes nothing and raises nothing.
    void SetSearchQuery(const QString &value);
    // Stores the text without searching; raises on every set.
    void SetSpySearchQuery(const QString &value);
    void UpdateSearchQuery(const QString &query) { SetSpySearchQuery(query); }
    bool IsSearchQueryUseful() const { return isSearchQueryUseful; }
    bool InProgress() const { return inProgress; }
    // Raises on every set.
    void set_InProgress(bool value);

    // (Re)starts the search delay; ignored while a search runs.
    void StartSearch();
    void StopSearch();
    // Empties the query without searching.
    void Clear();

    // The two forms a query is sent in: every UTF-8 byte as "%" and two upper-case hexadecimal
    // digits, and the text in lower case.
    static QString HexQuery(const QString &query);
    static QString TextQuery(const QString &query) { return query.toLower(); }
    QCoro::Task<> MakeSearch();
    QCoro::Task<> MakeSearchByParameters(QString hexQuery, QString textQuery, Common::FrameName currentFrame);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void SearchQueryChanged();
    void InProgressChanged();

private:
    void StoreQuery(const QString &value);
    void dispatcherTimer_Tick();
    void dispatcherProgressTimer_Tick();

    // Serialises starting, stopping and clearing; re-entrant, as a change notification raised while
    // it is held may start a search.
    std::recursive_mutex lockObject;
    WavoretViewModel *wavoretViewModel = nullptr;
    Navigation::NavigationControllerModule *navigationController = nullptr;
    QTimer dispatcherTimer;
    QTimer dispatcherProgressTimer;
    bool inProgress = false;
    QString searchQuery = QStringLiteral("");
    bool isSearchQueryUseful = false;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Search
