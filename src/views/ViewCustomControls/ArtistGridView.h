#pragma once
// The tile grid of artist tiles: a VariableGridView whose cells are smaller and upright by default.

#include "VariableGridView.h"

namespace Wavoret::Shared::Views::ViewCustomControls {

// The base in full: QML's tooling does not resolve a relative name.
class ArtistGridView : public Wavoret::Shared::Views::ViewCustomControls::VariableGridView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ArtistGridViewBase)

public:
    static constexpr qreal DEFAULT_ITEM_WIDTH = 80.0;
    static constexpr qreal DEFAULT_ITEM_HEIGHT = 116.0;

    explicit ArtistGridView(QQuickItem *parent = nullptr)
        : VariableGridView(DEFAULT_ITEM_WIDTH, DEFAULT_ITEM_HEIGHT, parent)
    {
    }
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
