#pragma once
// Pins a station or a podcast to the desktop as a launcher that starts the program on that item (with
// its logo, stored for it, as the launcher's icon), and unpins it again. A tile id is the station's
// stream uid or the podcast's uid; an id that is not a plain name is refused.
//
// No state; used on the user interface thread. The navigation module creates one per activation.

#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastSingleView.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Shared::ViewModel {

class TilesViewModel {
public:
    // The icon of a launcher whose logo could not be stored.
    static constexpr const char *DEFAULT_ICON = "multimedia-player";
    static constexpr const char *RADIO = "radio";
    static constexpr const char *PODCAST = "podcast";

    // A station entity with a stream or a podcast view with a podcast; true once the launcher is written.
    QCoro::Task<bool> PinAdditionalTile(std::shared_ptr<Types::Base::BroadcastSingleView> singleView);
    // A station list item, a podcast list item or an episode list item (its podcast).
    QCoro::Task<bool> PinAdditionalTile(std::shared_ptr<Types::Base::BroadcastBaseItem> singleItem);
    // False when no launcher has that id.
    QCoro::Task<bool> UnpinAdditionalTile(QString tileId);
    QCoro::Task<bool> UnpinAdditionalTile(std::shared_ptr<Types::Base::BroadcastBaseItem> singleItem);
    bool IsTilePinned(const QString &tileId) const;
};

} // namespace Wavoret::Shared::ViewModel
