#pragma once
// The page view models' requests that the playback units and the playback module make: a station
// from a list item, and the view to open from one resource in another (the footer's item, or telling
// the service that the header's station now plays in the footer); and the background covers.
// Bound to the navigation module's view models by whoever activates the playback module; an unbound
// request yields an empty triple.

#include "viewmodels/NavigationTriple.h"

#include "model/enums/ApplicationEnums.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Wavoret::Shared::ViewModel::Playback {

struct PlaybackNavigation {
    std::function<QCoro::Task<NavigationTriple>(std::shared_ptr<Types::Radio::BroadcastRadioListItem> item,
                                                QString resourceType, Common::FrameName sourceFrame,
                                                bool makeAutoNavigation)>
        RadioItemNavigation;
    std::function<QCoro::Task<NavigationTriple>(QString spawnFromResource, QString spawnToResource)> SpawnViewExecute;
    std::function<void(const QString &cover, const QString &logo)> SetCovers;
};

} // namespace Wavoret::Shared::ViewModel::Playback
