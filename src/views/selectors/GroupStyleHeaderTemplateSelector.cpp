#include "GroupStyleHeaderTemplateSelector.h"

#include "DeviceKeys.h"
#include "model/base/BroadcastHomeGroupStructure.h"

namespace Wavoret::Shared::Templates {

namespace {

const DeviceKeys EMPTY_STYLE{"Desktop_Header_Group_Style_Empty", "Phone_Header_Group_Style_Empty",
                             "Xbox_Header_Group_Style_Empty"};
const DeviceKeys NORMAL_STYLE{"Desktop_Header_Group_Style", "Phone_Header_Group_Style", "Xbox_Header_Group_Style"};
// A header type past the known ones: phones show an empty header, the others none.
const DeviceKeys UNKNOWN_HEADER{nullptr, "Phone_Header_Group_Style_Empty", nullptr};

} // namespace

QString GroupStyleHeaderTemplateSelector::SelectGroupStyleCore(const QObject *group, Common::DeviceFamily family)
{
    if (group == nullptr) {
        return EMPTY_STYLE.For(family);
    }
    const auto *structure = qobject_cast<const Types::Base::BroadcastHomeGroupStructure *>(group);
    const auto header = structure != nullptr ? structure->HeaderItem() : nullptr;
    if (!header) {
        return {};
    }
    // Read as unsigned: a negative type is past the known ones.
    const auto type = static_cast<quint32>(header->headerGroupType());
    const auto emptySpace = static_cast<quint32>(Common::HeaderGroupType::HEADER_WITH_EMPTY_SPACE);
    if (type < emptySpace) {
        return NORMAL_STYLE.For(family);
    }
    return (type == emptySpace ? EMPTY_STYLE : UNKNOWN_HEADER).For(family);
}

} // namespace Wavoret::Shared::Templates
