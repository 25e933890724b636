/*
 * Drives one selectable cell: InitContent stores the object, shows its preview and picks at most
 * one background, a click drops the new mark and raises the selection event, and a visibility
 * check reports the object to the save's inventory. The stored object gates both clicks and seen
 * marking, so a cell without one ignores them. ClearContent takes down the preview, guided by the
 * flag that InitContent sets.
 */
#include "decor/RedecorVariant.h"

#include "decor/DecorViewHelpers.h"
#include "decor/PackCells.h"
#include "decor/RedecorLibrary.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

using DecorViews::SetShown;

InventorySaveData* Inventory() {
    auto* save = GameSaveData::Instance();
    return save ? &save->Inventory : nullptr;
}

}  // namespace

// A copy takes only the wired references. The object, the flags, the listeners and the click
// subscription start at their defaults, so a cloned cell needs its own InitContent call.
RedecorVariant::RedecorVariant(const RedecorVariant& other)
    : Component(other),
      _root(other._root),
      _button(other._button),
      _content(other._content),
      _contentView(other._contentView),
      _selectedOutline(other._selectedOutline),
      _adItemBackground(other._adItemBackground),
      _gemItemBackground(other._gemItemBackground),
      _tierBackground(other._tierBackground),
      _newBadge(other._newBadge),
      _bundleID(other._bundleID) {}

// Covers the same ten references as the copy constructor; a new reference field belongs in both,
// or a clone loses it or keeps pointing at the source's object.
void RedecorVariant::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_button);
    remap.Remap(_content);
    remap.Remap(_contentView);
    remap.Remap(_selectedOutline);
    remap.Remap(_adItemBackground);
    remap.Remap(_gemItemBackground);
    remap.Remap(_tierBackground);
    remap.Remap(_newBadge);
    remap.Remap(_bundleID);
}

void RedecorVariant::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { OnSelectClick(); });
}

void RedecorVariant::OnSelectClick() {
    if (!_nullableRedecorObject) return;
    if (auto* inventory = Inventory()) inventory->MarkFurnitureAsNotNew(_nullableRedecorObject->GuidHash());
    SetShown(_newBadge, false);
    _onSelected.Raise(*this);
}

void RedecorVariant::InitContent(std::shared_ptr<RedecorLibraryObject> redecorObject, Platform::Vector3 rotation, bool isAdVariant,
                                 bool isGemVariant, bool showTiers, bool showNewBadge, bool useTexture) {
    _isAdVariant = isAdVariant;
    _isGemVariant = isGemVariant;
    _nullableRedecorObject = std::move(redecorObject);
    _isNeedClearContent = ShowFurniturePreview(_nullableRedecorObject, rotation, useTexture, _content.Get(), _contentView.Get());
    // Everything optional is hidden first because the chain below only turns things on: a cell
    // that showed a tier before would otherwise keep it beside the ad background.
    SetShown(_adItemBackground, false);
    SetShown(_tierBackground, false);
    auto* inventory = Inventory();
    SetShown(_newBadge, showNewBadge && _nullableRedecorObject && inventory && inventory->IsFurnitureNew(_nullableRedecorObject->GuidHash()));
    SetShown(_gemItemBackground, false);
    if (isAdVariant) {
        SetShown(_adItemBackground, true);
    } else if (isGemVariant && _gemItemBackground) {
        SetShown(_gemItemBackground, true);
    } else if (showTiers && _nullableRedecorObject) {
        if (auto* tier = _tierBackground.Get()) {
            tier->GetGameObject().SetActive(true);
            tier->Initialize(_nullableRedecorObject->Tier());
        }
    }
    SetShown(_bundleID, false);
}

void RedecorVariant::ClearContent() {
    if (!_isNeedClearContent) return;
    // Cleared before unloading, so the call from OnDestroy does nothing after an explicit clear.
    _isNeedClearContent = false;
    if (auto* content = _content.Get()) content->UnloadContent();
}

void RedecorVariant::SetSelected(bool selected) {
    _isSelected = selected;
    SetShown(_selectedOutline, selected);
    VariantCellHeights::Apply(_root.Get(), selected);
}

void RedecorVariant::SetInterractable(bool value) {
    if (auto* button = _button.Get()) button->SetInteractable(value);
}

void RedecorVariant::MarkAsSeenIfNeeded(const Platform::ScrollRect& scroll) {
    if (!IsActiveAndEnabled() || !_nullableRedecorObject) return;
    auto* own = RectTransform();
    auto* viewport = scroll.Viewport();
    if (!own || !viewport) return;
    // Both rectangles are taken in root space, which makes them comparable. Touching edges count
    // as inside: with a view from 0 to 100, a cell at 70 of width 30 passes and one at 80 does
    // not.
    const auto cell = own->RectInRoot();
    const auto view = viewport->RectInRoot();
    const bool inside = cell.x >= view.x && cell.y >= view.y && cell.x + cell.width <= view.x + view.width &&
                        cell.y + cell.height <= view.y + view.height;
    if (!inside) return;
    if (auto* inventory = Inventory()) inventory->MarkAsSeenFurniture(_nullableRedecorObject->GuidHash());
}

}  // namespace Game
