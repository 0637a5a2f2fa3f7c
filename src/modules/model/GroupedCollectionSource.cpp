/*
 * Fills the list model with a page's groups and remembers whether a source was given, since null
 * differs from an empty list.
 */
#include "GroupedCollectionSource.h"

namespace Wavoret::Shared::Model {

GroupedCollectionSource::GroupedCollectionSource(QObject *parent)
    : RecordListModel(Types::Base::BroadcastHomeGroupStructure::staticMetaObject, parent)
{
}

void GroupedCollectionSource::SetSource(const Groups &groups)
{
    hasSource = groups != nullptr;
    Reset(groups);
}

} // namespace Wavoret::Shared::Model
