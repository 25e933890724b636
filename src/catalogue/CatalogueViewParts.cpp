/*
 * Small builders that add and configure UI components on objects the caller already has, returning
 * the component for further changes.
 */
#include "catalogue/CatalogueViewParts.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::CatalogueViewParts {

using Wendax::ScreenDocument::Rect;

// An existing image is reused, so calling this again on the same object changes its picture
// instead of adding a second one.
Platform::Image& Picture(Platform::GameObject& object, const char* sprite, bool touches) {
    auto* image = object.GetComponent<Platform::Image>();
    if (!image) image = &object.AddComponent<Platform::Image>();
    // A null name leaves the current sprite in place; it does not clear it.
    if (sprite) image->SetSprite(ContentParts::SpriteNamed(sprite));
    image->SetRaycastTarget(touches);
    return *image;
}

Platform::Text& PlainText(Platform::GameObject& object, int size, Platform::Color colour) {
    // Unlike Picture, this adds a component on every call, so it is meant for an object without a
    // text.
    auto& text = object.AddComponent<Platform::Text>();
    text.SetFontSize(size);
    text.SetColor(colour);
    text.SetAlignment(Platform::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

Platform::GridLayoutGroup& TopGrid(Platform::GameObject& grid, const GridShape& shape) {
    auto& rect = Rect(grid);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The size is taken as given, not worked out from the cells: four columns of 100 with spacing
    // 10 span 4 * 100 + 3 * 10 = 430, plus any left padding.
    rect.SetSizeDelta(shape.size);
    auto& layout = grid.AddComponent<Platform::GridLayoutGroup>();
    layout.CellSize = {shape.cell, shape.cell};
    layout.Spacing = {shape.spacing, shape.spacing};
    layout.GridConstraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.ConstraintCount = shape.columns;
    layout.Padding.top = shape.paddingTop;
    layout.Padding.left = shape.paddingLeft;
    layout.ChildAlignment = shape.alignment;
    return layout;
}

Platform::ScrollRect& VerticalScroll(Platform::GameObject& viewport, Platform::RectTransform& content) {
    auto& scroll = viewport.AddComponent<Platform::ScrollRect>();
    // The object is its own viewport, so `content` moves relative to its rectangle.
    scroll.SetViewport(&Rect(viewport));
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

}  // namespace Game::CatalogueViewParts
