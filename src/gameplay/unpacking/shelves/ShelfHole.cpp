/*
 * Takes a hole's bounds from the helper shared with ShelfArea.
 */
#include "gameplay/unpacking/shelves/ShelfHole.h"

#include "gameplay/unpacking/shelves/ShelfArea.h"

namespace Game {

Platform::Bounds ShelfHole::Bounds() const { return ShelfArea::RendererBounds(*this); }

}  // namespace Game
