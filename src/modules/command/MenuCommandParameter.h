#pragma once
// What a context-menu entry hands the context-menu command: the action's name, the page the menu
// belongs to, the item, the item's id as text and the resource (empty outside the more-info lists).

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <QMetaType>
#include <QString>

#include <memory>

namespace Wavoret::Shared::Command {

struct MenuCommandParameter {
    QString ActionType;
    Common::FrameName SourceFrame = Common::FrameName::NONE;
    std::shared_ptr<Types::Base::BroadcastBaseItem> Item;
    QString ItemId;
    QString Resource;
};

} // namespace Wavoret::Shared::Command

Q_DECLARE_METATYPE(Wavoret::Shared::Command::MenuCommandParameter)
