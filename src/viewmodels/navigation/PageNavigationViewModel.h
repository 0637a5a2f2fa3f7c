#pragma once
// The page-level commands that all directory pages share: the back and home buttons' state and
// actions, refreshing the list in front, spawning a view from the footer, favour, pin and blacklist,
// and the server's list-refresh events. A favour on the radio page swallows the server's echo refresh
// that follows it.
//
// Used on the user interface thread; the navigation module creates one per activation.

#include "NavigationLinks.h"

#include "viewmodels/NavigationTriple.h"

#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"
#include "model/events/XmppRefreshBaseItemEvent.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {

class WavoretViewModel;
class RadioNavigationViewModel;

class PageNavigationViewModel : public QObject, public std::enable_shared_from_this<PageNavigationViewModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(bool IsBackButtonEnabled READ IsBackButtonEnabled WRITE set_IsBackButtonEnabled NOTIFY
                   IsBackButtonEnabledChanged)
    Q_PROPERTY(bool IsHomeButtonEnabled READ IsHomeButtonEnabled WRITE set_IsHomeButtonEnabled NOTIFY
                   IsHomeButtonEnabledChanged)

public:
    using Answer = NavigationLinks::Answer;
    using RefreshEvents = QList<std::shared_ptr<Types::Xmpp::XmppRefresh::XmppRefreshBaseItemEvent>>;

    // The root view model outlives every page view model.
    PageNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links);

    bool IsBackButtonEnabled() const { return isBackButtonEnabled; }
    bool IsHomeButtonEnabled() const { return isHomeButtonEnabled; }
    // Raise on every set.
    void set_IsBackButtonEnabled(bool value);
    void set_IsHomeButtonEnabled(bool value);

    // No answer: back off, home on; a single view, else a list view, sets them; neither leaves them.
    void SetNavigationButtonsState(const Answer &inputAnswer);
    void SetNavigationButtonsState(bool isBackEnabled, bool isHomeEnabled);

    QCoro::Task<Answer> RefreshExecute(Common::BroadcastType broadcastType, QString resource);
    QCoro::Task<> RadioBackButtonExecute();
    QCoro::Task<> RadioHomeButtonExecute();
    QCoro::Task<std::optional<NavigationTriple>> SpawnViewExecute(QString spawnFromResource, QString spawnToResource);
    QCoro::Task<std::optional<NavigationTriple>> SpawnViewEpisodeExecute(QString podcastUid);

    // isFavorite 0 favours, any other value unfavours; a non-empty additionalResource replaces resource.
    QCoro::Task<> FavorUnfavorExecute(Common::BroadcastType broadcastType, QString resource, int isFavorite,
                                      int itemId, bool makeRefresh, QString additionalResource);
    QCoro::Task<> FavorUnfavorExecute(Common::FrameName sourceFrame, int isFavorite, int itemId, bool makeRefresh,
                                      QString additionalResource);
    // isPinned 0 pins, 1 unpins, others send nothing; itemId -1 is the list page itself.
    QCoro::Task<> PinUnpinExecute(Common::BroadcastType broadcastType, QString resource, int isPinned, int itemId,
                                  bool makeRefresh);
    QCoro::Task<> PinUnpinExecute(Common::FrameName sourceFrame, int isPinned, int itemId, bool makeRefresh);
    // isBlacklisted 0 bans, any other value releases.
    QCoro::Task<> BanUnbanExecute(Common::BroadcastType broadcastType, QString resource, int isBlacklisted,
                                  int itemId, bool makeRefresh, QString additionalResource);
    QCoro::Task<> BanUnbanExecute(Common::FrameName sourceFrame, int isBlacklisted, int itemId, bool makeRefresh,
                                  QString additionalResource);

    // Refreshes the page in front for each event's resource, unless a favour blocked this one round.
    QCoro::Task<> RefreshFromXmppEvent(RefreshEvents eventsForRefresh);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void IsBackButtonEnabledChanged();
    void IsHomeButtonEnabledChanged();

private:
    int ColumnCount() const;
    std::shared_ptr<RadioNavigationViewModel> RadioNavigation() const;

    WavoretViewModel &wavoretViewModel;
    NavigationLinks links;
    bool isBackButtonEnabled = false;
    bool isHomeButtonEnabled = false;
    bool isRefreshBlocked = false;
};

} // namespace Wavoret::Shared::ViewModel
