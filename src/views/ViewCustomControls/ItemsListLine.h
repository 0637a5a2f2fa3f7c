#pragma once
// One line of an item list: a group's header or an entry's row, with the parts of the selectors'
// keys that pick its look and what it shows of its entry. Made anew whenever the list learns of a
// change: most members of the entries do not notify.

#include "model/Record.h"
#include "model/enums/ApplicationEnums.h"

#include <QString>

#include <memory>

namespace Wavoret::Shared::Views::ViewCustomControls {

struct ItemsListLine {
    bool header = false;
    // Null for a header, and for no group in a row.
    std::shared_ptr<Wavoret::Model::Record> entry;
    std::shared_ptr<Wavoret::Model::Record> group;
    // "Desktop", "Phone" or "Xbox"; empty for a header of no style.
    QString family;
    // A row's template, "RadioItem"; empty for a header.
    QString templateName;
    // A header with a title and a line, and a header that is only a gap.
    bool named = false;
    bool gap = false;
    bool navigation = false;
    // What the line names: the group's title or the entry's name.
    QString name;
    QString detail;
    QString logo;
    bool playable = false;
    bool logoShown = false;

    bool operator==(const ItemsListLine &) const = default;

    // group: a BroadcastHomeGroupStructure.
    static ItemsListLine Header(const std::shared_ptr<Wavoret::Model::Record> &group, Common::DeviceFamily family);
    static ItemsListLine Row(const std::shared_ptr<Wavoret::Model::Record> &entry,
                             const std::shared_ptr<Wavoret::Model::Record> &group, Common::DeviceFamily family);
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
