#pragma once
// What the catalogue's scene builders share: pictures and plain texts on the documents' objects,
// and the grids of cells that hang from the top of a vertically scrolling viewport.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Platform

namespace Game::CatalogueViewParts {

/// The object's image (made when it has none) with the named sprite, unless none is named, and
/// taking touches or not.
Platform::Image& Picture(Platform::GameObject& object, const char* sprite, bool touches = false);
/// A centred text of that size and colour that takes no touches.
Platform::Text& PlainText(Platform::GameObject& object, int size, Platform::Color colour);

/// How a grid lays out its cells: square cells in a fixed number of columns.
struct GridShape {
    Platform::Vector2 size;
    float cell = 0;
    float spacing = 0;
    int columns = 1;
    Platform::TextAnchor alignment = Platform::TextAnchor::UpperLeft;
    int paddingTop = 0;
    int paddingLeft = 0;
};
/// The grid's rectangle hung from the top middle of its parent at the shape's size, and its
/// layout.
Platform::GridLayoutGroup& TopGrid(Platform::GameObject& grid, const GridShape& shape);
/// A viewport that scrolls its content up and down only.
Platform::ScrollRect& VerticalScroll(Platform::GameObject& viewport, Platform::RectTransform& content);

}  // namespace Game::CatalogueViewParts
