#pragma once
// The rows a tile grid's list shows for a grouped source: per group its header (when the group's
// style has one) and its tiles, placed with the selectors' spans on a grid of the given columns and
// cut into bands that no tile crosses, so that a list makes only the bands in view. A tile is the
// entry with its template, its cell and its margin. Used on the user interface thread.

#include "TilePacker.h"

#include "modules/model/GroupedCollectionSource.h"
#include "views/selectors/TemplateSelectors.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace Wavoret::Shared::Views::ViewCustomControls {

class TileGridRows : public QAbstractListModel {
    Q_OBJECT

public:
    // kind: "header", "space" (a header of an empty style without a title) or "tiles"; group: the group
    // record; title: the group's title (localised when it is a resource key) or its header's text;
    // headerStyle: the header's style key; topLine, bottomLine: the header's lines; tiles: the band's
    // tiles (entry, templateKey, template (the key's last part, "RadioItem"), column, row, columnSpan,
    // rowSpan, the four margins, the TileContent members and lightTint); rows: the band's height in cells.
    enum Role {
        KindRole = Qt::UserRole + 1,
        GroupRole,
        TitleRole,
        HeaderStyleRole,
        TopLineRole,
        BottomLineRole,
        TilesRole,
        RowsRole
    };

    explicit TileGridRows(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Lays the source's groups out anew; a null source leaves no rows. The device family is read
    // again, through the selectors.
    void Rebuild(const Model::GroupedCollectionSource *source, int columns);

private:
    struct Tile {
        std::shared_ptr<Wavoret::Model::Record> entry;
        Templates::TileChoice choice;
        TilePacker::Cell cell;
    };
    struct Row {
        std::shared_ptr<Wavoret::Model::Record> group;
        QString headerStyle;
        std::vector<Tile> tiles;
        int rows = 0;
    };

    void AddTiles(const std::shared_ptr<Wavoret::Model::Record> &group, int columns);
    QVariantList TilesOf(const Row &row) const;

    const Templates::TemplateSelectors selectors;
    std::vector<Row> rows;
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
