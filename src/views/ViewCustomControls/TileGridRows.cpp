/*
 * Lays the groups of a source out as rows of a vertical list: a header where the group has a
 * style, then bands of tiles. Rebuild walks the groups, and AddTiles has TilePacker place the
 * tiles of each on a grid, which it cuts into bands at the lines no tile crosses. data then works
 * out titles, lines and tile contents from the stored rows each time it is asked. No signal of the
 * source is followed here, so a change shows only after another Rebuild.
 */
#include "TileGridRows.h"

#include "TileContent.h"

#include "common/Localization.h"
#include "model/ForQml.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "views/converters/general/FromHeaderGroupTypeToBorderForm.h"

#include <QMarginsF>

#include <algorithm>

namespace Wavoret::Shared::Views::ViewCustomControls {

using Types::Base::BroadcastHomeGroupStructure;

namespace {

// "GridViewItem_SpacedTileItemTemplate_Desktop_RadioItem" is a "RadioItem" template.
QString TemplateOf(const QString &key)
{
    // A key without an underscore is returned whole, as lastIndexOf gives -1 and the text is then
    // taken from position 0.
    return key.mid(key.lastIndexOf(QLatin1Char('_')) + 1);
}

// A group's title as the header shows it: a title that is a resource key in its language, else the
// title or the text of the group's header entry.
QString HeaderTitle(const BroadcastHomeGroupStructure &group)
{
    if (!group.Title().isEmpty()) {
        // An empty result means that the title is no resource key but plain text, to be shown as
        // it stands.
        const QString localized = Common::Localization::GetString(group.Title());
        return localized.isEmpty() ? group.Title() : localized;
    }
    return group.HeaderItem() ? group.HeaderItem()->text() : QString();
}

// The converter answers with margins; data only looks at whether top and bottom are above zero to
// decide which lines are drawn.
QMarginsF HeaderLines(QObject *group)
{
    static const Converters::General::FromHeaderGroupTypeToBorderForm lines;
    return lines.convert(QVariant::fromValue(group)).value<QMarginsF>();
}

} // namespace

TileGridRows::TileGridRows(QObject *parent) : QAbstractListModel(parent) {}

int TileGridRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QHash<int, QByteArray> TileGridRows::roleNames() const
{
    return {{KindRole, "kind"},       {GroupRole, "group"},           {TitleRole, "title"},
            {HeaderStyleRole, "headerStyle"}, {TopLineRole, "topLine"}, {BottomLineRole, "bottomLine"},
            {TilesRole, "tiles"},     {RowsRole, "rows"}};
}

QVariant TileGridRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rows[static_cast<std::size_t>(index.row())];
    // The style tells the two sorts of row apart: Rebuild adds a header only with a style that is
    // not empty, and AddTiles leaves it empty for bands.
    const bool isHeader = !row.headerStyle.isEmpty();
    // Needs no check, because Rebuild passes over groups of any other type before a row is made.
    const auto &group = *static_cast<const BroadcastHomeGroupStructure *>(row.group.get());
    switch (role) {
    case KindRole:
        if (!isHeader)
            return QStringLiteral("tiles");
        // The empty styles keep only a space above the group, unless the group has a title to show.
        return row.headerStyle.endsWith(QLatin1String("_Empty")) && HeaderTitle(group).isEmpty() ? QStringLiteral("space")
                                                                                                 : QStringLiteral("header");
    case GroupRole:
        return QVariant::fromValue(Wavoret::Model::ForQml(row.group));
    case TitleRole:
        return HeaderTitle(group);
    case HeaderStyleRole:
        return row.headerStyle;
    case TopLineRole:
        return isHeader && HeaderLines(row.group.get()).top() > 0;
    case BottomLineRole:
        return isHeader && HeaderLines(row.group.get()).bottom() > 0;
    case TilesRole:
        return TilesOf(row);
    case RowsRole:
        return row.rows;
    default:
        return {};
    }
}

void TileGridRows::Rebuild(const Model::GroupedCollectionSource *source, int columns)
{
    beginResetModel();
    rows.clear();
    // A null source runs no turn of the loop and so leaves the model empty.
    for (int i = 0; source != nullptr && i < source->rowCount(); ++i) {
        const auto group = source->At(i);
        if (qobject_cast<const BroadcastHomeGroupStructure *>(group.get()) == nullptr)
            continue;
        const QString headerStyle = selectors.GroupStyleKey(group.get());
        // A group without a style gets no header row, and its tiles follow the group before
        // directly.
        if (!headerStyle.isEmpty())
            rows.push_back({.group = group, .headerStyle = headerStyle, .tiles = {}, .rows = 0});
        AddTiles(group, columns);
    }
    endResetModel();
}

void TileGridRows::AddTiles(const std::shared_ptr<Wavoret::Model::Record> &group, int columns)
{
    const auto entries = static_cast<const BroadcastHomeGroupStructure *>(group.get())->Items();
    std::vector<Tile> tiles;
    std::vector<TilePacker::Span> spans;
    for (const auto &entry : entries ? *entries : QList<std::shared_ptr<Types::Base::BroadcastBaseItem>>()) {
        // Skipped before both lists are filled, so that tiles, spans and the cells placed from
        // them keep the same numbering.
        if (!entry)
            continue;
        const Templates::TileChoice choice = selectors.Tile(entry.get());
        tiles.push_back({.entry = entry, .choice = choice, .cell = {}});
        spans.push_back({.columns = choice.columnSpan, .rows = choice.rowSpan});
    }
    const std::vector<TilePacker::Cell> cells = TilePacker::Place(spans, columns);
    int height = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].cell = cells[i];
        // Ends as the number of grid rows in use. For a group without tiles it stays 0, and no
        // band is added.
        height = std::max(height, cells[i].row + cells[i].rows);
    }
    // joined[r]: a tile reaches from row r into row r + 1, so both belong to one band.
    std::vector<bool> joined(static_cast<std::size_t>(height), false);
    // A tile two rows high at row 0, beside tiles at rows 1 and 2, sets joined[0] only. Rows 0 and
    // 1 then form one band and row 2 another. Tiles one row high join nothing.
    for (const TilePacker::Cell &cell : cells) {
        for (int r = cell.row; r < cell.row + cell.rows - 1; ++r)
            joined[static_cast<std::size_t>(r)] = true;
    }
    // An index and not a pointer, since adding further bands may move the elements of rows in
    // memory.
    struct Band {
        std::size_t index; // in rows
        int firstRow;
    };
    std::vector<Band> bandOfRow(static_cast<std::size_t>(height));
    for (int r = 0; r < height; ++r) {
        const auto at = static_cast<std::size_t>(r);
        // The test for row 0 must come first, as there is no row before it to look up.
        if (r == 0 || !joined[at - 1]) {
            rows.push_back({.group = group, .headerStyle = {}, .tiles = {}, .rows = 0});
            bandOfRow[at] = {rows.size() - 1, r};
        } else {
            bandOfRow[at] = bandOfRow[at - 1];
        }
        // Grid rows are visited in order and a band has no gaps, so the last row added is the band
        // that r belongs to.
        ++rows.back().rows;
    }
    for (Tile &tile : tiles) {
        const Band band = bandOfRow[static_cast<std::size_t>(tile.cell.row)];
        // Makes the position relative to the band. In the example above the tile at grid row 2
        // gets row 0 of the second band, while the one at row 1 keeps row 1 of the first.
        tile.cell.row -= band.firstRow;
        rows[band.index].tiles.push_back(std::move(tile));
    }
}

// Builds one map per tile, whose keys are the names that QML reads. The content is read from the
// entries anew on each call and is not kept in the row.
QVariantList TileGridRows::TilesOf(const Row &row) const
{
    QVariantList tiles;
    tiles.reserve(static_cast<qsizetype>(row.tiles.size()));
    for (const Tile &tile : row.tiles) {
        const TileContent content = TileContent::Of(tile.entry.get());
        tiles.append(QVariantMap{
            {QStringLiteral("entry"), QVariant::fromValue(Wavoret::Model::ForQml(tile.entry))},
            {QStringLiteral("templateKey"), tile.choice.templateKey},
            {QStringLiteral("template"), TemplateOf(tile.choice.templateKey)},
            {QStringLiteral("column"), tile.cell.column},
            {QStringLiteral("row"), tile.cell.row},
            {QStringLiteral("columnSpan"), tile.cell.columns},
            {QStringLiteral("rowSpan"), tile.cell.rows},
            {QStringLiteral("leftMargin"), tile.choice.margin.left()},
            {QStringLiteral("topMargin"), tile.choice.margin.top()},
            {QStringLiteral("rightMargin"), tile.choice.margin.right()},
            {QStringLiteral("bottomMargin"), tile.choice.margin.bottom()},
            {QStringLiteral("title"), content.title},
            {QStringLiteral("detail"), content.detail},
            {QStringLiteral("picture"), content.picture},
            {QStringLiteral("tint"), content.tint},
            {QStringLiteral("lightTint"), TileContent::IsLightTint(content.tint)},
        });
    }
    return tiles;
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
