#pragma once
// One entry of a directory list; every kind of entry (label, station, podcast, episode, ...) derives
// from it. The pages bind to it and are told when the favourite, pinned and layout flags change.

#include "model/Record.h"
#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Types::Base {

class BroadcastBaseItem : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastBaseItem, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(Common::BroadcastType, BroadcastGroupType, Common::BroadcastType::UNKNOWN),
        notifying(int, IsFavorite, -1),
        notifying(bool, IsLeftRailExist, false),
        notifying(int, IsPinned, -1),
        member(Common::ItemType, ItemType, Common::ItemType::UNKNOWN),
        member(QString, TYPE, QStringLiteral("")),
        member(QString, customStyle, QStringLiteral("")),
        member(int, groupID, 0),
        member(Common::HeaderGroupType, headerGroupType, Common::HeaderGroupType::HEADER_WITHOUT_LINE),
        twin(int, isFavorite, IsFavorite),
        twin(int, isPinned, IsPinned),
        member(int, itemID, 0),
        member(Common::ItemPositionInArray, itemPositionInArray, Common::ItemPositionInArray::UNSET),
        member(QString, navigationTargetArea, {}),
        member(QString, navigationURL, QStringLiteral("")),
        member(QString, text, QStringLiteral("")))

    void RaisePropertyChanged(const QString &propertyName) { Q_EMIT PropertyChanged(propertyName); }
};

} // namespace Wavoret::Types::Base
