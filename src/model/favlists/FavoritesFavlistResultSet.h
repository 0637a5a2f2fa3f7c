#pragma once
// The answer that lists the user's favourite lists; its entries are FavoritesFavlist records.

#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::Favlists {

class FavoritesFavlistResultSet : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(FavoritesFavlistResultSet, Base::BroadcastListView, "Wavoret.Types.Favlists")
};

} // namespace Wavoret::Types::Favlists
