/*
 * Packs tiles first-fit: for each span in list order the search moves right and then down until
 * the tile's whole rectangle is free in a shared occupancy map, then marks it taken. Small tiles
 * can so fill gaps left by earlier wide ones: with 3 columns, spans of 2, 2 and 1 columns land at
 * (0,0), (0,1) and (2,0), given as column and row.
 */
#include "TilePacker.h"

#include <algorithm>

namespace Wavoret::Shared::Views::ViewCustomControls {

namespace {

// Which cells are taken, row by row; rows past the end are free.
class Occupancy {
public:
    explicit Occupancy(int columns) : columns(columns) {}

    bool IsFree(int column, int row, int width, int height) const
    {
        // Stopping at Rows() keeps the index inside the vector; the caller keeps column + width
        // within the grid, or the index would slip into the next row.
        for (int r = row; r < row + height && r < Rows(); ++r) {
            for (int c = column; c < column + width; ++c) {
                if (taken[Index(c, r)])
                    return false;
            }
        }
        return true;
    }
    void Take(int column, int row, int width, int height)
    {
        if (row + height > Rows())
            taken.resize(static_cast<std::size_t>((row + height) * columns), false);
        for (int r = row; r < row + height; ++r) {
            for (int c = column; c < column + width; ++c)
                taken[Index(c, r)] = true;
        }
    }
    bool IsRowFull(int row) const
    {
        return row < Rows() && std::all_of(taken.begin() + Index(0, row), taken.begin() + Index(0, row + 1),
                                           [](bool cell) { return cell; });
    }

private:
    int Rows() const { return static_cast<int>(taken.size()) / columns; }
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row * columns + column); }

    const int columns;
    std::vector<bool> taken;
};

} // namespace

std::vector<TilePacker::Cell> TilePacker::Place(const std::vector<Span> &spans, int columns)
{
    columns = std::max(columns, 1);
    Occupancy occupancy(columns);
    // The rows above it are full: the search for a place starts there.
    int firstOpenRow = 0;
    std::vector<Cell> cells;
    cells.reserve(spans.size());
    for (const Span &span : spans) {
        const int width = std::clamp(span.columns, 1, columns);
        const int height = std::max(span.rows, 1);
        Cell cell{.column = 0, .row = firstOpenRow, .columns = width, .rows = height};
        // Widths are clamped to the grid and rows past the end are free, so the search ends there
        // at the latest.
        while (!occupancy.IsFree(cell.column, cell.row, width, height)) {
            if (++cell.column + width > columns) {
                cell.column = 0;
                ++cell.row;
            }
        }
        occupancy.Take(cell.column, cell.row, width, height);
        cells.push_back(cell);
        // A tall tile can complete several rows at once; the loop ends at the first row past the
        // map, which never counts as full.
        while (occupancy.IsRowFull(firstOpenRow))
            ++firstOpenRow;
    }
    return cells;
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
