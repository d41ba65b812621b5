#pragma once

#include "data/lusam.h"

namespace tarvel {

class Grid;

/// Where a grid remembers how the user has arranged its columns.
struct LayoutMemory {
    const LayoutTable* positions = nullptr;
    const LayoutTable* widths = nullptr;
    /// Not 0 where each user has an arrangement of their own.
    int userKey = 0;
};

/// Restores the grid's arrangement, and stores every later change of it.
void rememberLayout(Grid& grid, const LayoutMemory& memory);

} // namespace tarvel
