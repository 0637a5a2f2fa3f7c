#pragma once
// Places the tiles of one group on a grid of equal cells, as a variable-sized wrap grid does: in list
// order, each tile at the first cell, row by row, from which its spans are free. A tile wider than
// the grid is cut to the grid's width, so that every tile finds a place.

#include <vector>

namespace Wavoret::Shared::Views::ViewCustomControls {

class TilePacker {
public:
    struct Span {
        int columns = 1;
        int rows = 1;
    };
    // Where a tile lies, with the spans it was given (cut to the grid).
    struct Cell {
        int column = 0;
        int row = 0;
        int columns = 1;
        int rows = 1;

        bool operator==(const Cell &) const = default;
    };

    // Spans and a column count below 1 count as 1.
    static std::vector<Cell> Place(const std::vector<Span> &spans, int columns);
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
