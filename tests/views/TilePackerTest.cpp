// Tiles of one group on a grid of cells: each at the first cell, row by row, where its spans are
// free, later small tiles filling the holes that a large one left; spans wider than the grid cut.

#include "views/ViewCustomControls/TilePacker.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Wavoret::Shared::Views::ViewCustomControls {

void PrintTo(const TilePacker::Cell &cell, std::ostream *out)
{
    *out << "(" << cell.column << "," << cell.row << " " << cell.columns << "x" << cell.rows << ")";
}

namespace {

using Cell = TilePacker::Cell;
using Span = TilePacker::Span;

TEST(TilePacker, PlacesEachTileAtTheFirstFreeCellRowByRow)
{
    const struct {
        const char *name;
        int columns;
        std::vector<Span> spans;
        std::vector<Cell> cells;
    } cases[] = {
        {"small tiles wrap", 3, {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
         {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {0, 1, 1, 1}}},
        {"beside a large tile", 3, {{2, 2}, {1, 1}, {1, 1}, {1, 1}},
         {{0, 0, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}, {0, 2, 1, 1}}},
        {"a large tile that does not fit beside goes below", 3, {{1, 1}, {1, 1}, {2, 2}, {1, 1}},
         {{0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 2, 2}, {2, 0, 1, 1}}},
        {"a later tile fills the hole before a wide one", 3, {{1, 1}, {3, 1}, {1, 1}, {1, 1}},
         {{0, 0, 1, 1}, {0, 1, 3, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}}},
        {"a span wider than the grid is cut", 2, {{3, 1}, {1, 1}}, {{0, 0, 2, 1}, {0, 1, 1, 1}}},
        {"no columns is one", 0, {{1, 1}, {2, 1}}, {{0, 0, 1, 1}, {0, 1, 1, 1}}},
        {"spans below one are one", 2, {{0, 0}, {1, -1}}, {{0, 0, 1, 1}, {1, 0, 1, 1}}},
        {"no tiles", 4, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TilePacker::Place(c.spans, c.columns), c.cells);
    }
}

} // namespace
} // namespace Wavoret::Shared::Views::ViewCustomControls
