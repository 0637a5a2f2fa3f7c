#pragma once
// One favourite list of the user's account; the favourites menus show it as its name and entry count.

#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Favlists {

class FavoritesFavlist : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(FavoritesFavlist, Base::BroadcastBaseItem, "Wavoret.Types.Favlists",
        member(int, countFavorites, 0),
        member(QString, favlistUID, QStringLiteral("")),
        member(bool, isActive, false),
        member(QString, name, QStringLiteral("")))
};

} // namespace Wavoret::Types::Favlists
