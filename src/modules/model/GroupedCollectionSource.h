#pragma once
// The grouped source of a page's tile grid: a list model of groups that the views bind to, each group
// (BroadcastHomeGroupStructure) exposing its entries as "Items". Used on the user interface thread.

#include "model/ForQml.h"
#include "model/QmlValue.h"
#include "model/RecordListModel.h"
#include "model/base/BroadcastHomeGroupStructure.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Model {

class GroupedCollectionSource : public Wavoret::Model::RecordListModel,
                                public std::enable_shared_from_this<GroupedCollectionSource> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using Groups = Wavoret::Model::RecordList<Types::Base::BroadcastHomeGroupStructure>;

    explicit GroupedCollectionSource(QObject *parent = nullptr);

    // The groups as the list holds them now; null clears the source. Views are reset on every set.
    void SetSource(const Groups &groups);
    bool HasSource() const { return hasSource; }

private:
    bool hasSource = false;
};

} // namespace Wavoret::Shared::Model

namespace Wavoret::Model {

// Records hold the source by shared_ptr; QML sees the model object itself, owned by C++.
template <>
struct QmlValue<std::shared_ptr<Shared::Model::GroupedCollectionSource>> {
    using Type = Shared::Model::GroupedCollectionSource *;
    static Type ToQml(const std::shared_ptr<Shared::Model::GroupedCollectionSource> &value) { return ForQml(value); }
    static std::shared_ptr<Shared::Model::GroupedCollectionSource> FromQml(Type value)
    {
        return value ? value->weak_from_this().lock() : nullptr;
    }
};

} // namespace Wavoret::Model
