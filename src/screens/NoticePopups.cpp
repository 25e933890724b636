/*
 * Fills three notices and wires their buttons on top of the shared NoticePopup scheme. Each
 * OnLoaded calls Load and hooks its buttons only when that returns true; Open adapts the caller's
 * callback to the screen's result.
 */
#include "screens/NoticePopups.h"

#include <utility>

#include "economy/Descriptors.h"
#include "economy/EntityViews.h"
#include "framework/BackButtonPressedEventResult.h"
#include "state/GameSaveData.h"

namespace Game {

// --- the pack that does not suit the room

void InvalidBoosterPopup::Open(InventoryPackType packType, std::function<void(bool)> closed) {
    // A popup closed by Load for missing content delivers a default Output, so the callback then
    // gets false, as for the no button.
    Show(Input{packType}, [closed = std::move(closed)](const Output& output) {
        if (closed) closed(output.OpenPack);
    });
}

void InvalidBoosterPopup::OnLoaded(const Input& parameters) {
    const auto* library = ResourcesLibrary::Instance();
    // Done ahead of Load, so the pack's icon and title are in place when the in-animation starts.
    if (const auto* descriptor = library ? library->GetInventoryPackDescriptor(parameters.PackType) : nullptr) {
        if (auto* icon = _icon.Get()) icon->SetSprite(NamedSprite(descriptor->bigIcon));
        if (auto* title = _title.Get()) title->SetKey(descriptor->titleLocalisationKey);
    }
    if (!Load(parameters)) return;
    CloseOn(_yesButton.Get(), Output{true});
    CloseOn(_noButton.Get(), Output{false});
}

// Replaces the shared handler, which would close with a default Output and so count as a no.
void InvalidBoosterPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
}

// --- the result bonus explained

void ResultBonusInfoPopup::Open(std::function<void()> closed) {
    Show([closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void ResultBonusInfoPopup::OnLoaded(const std::any& parameters) {
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
    CloseOn(_touchBlocker.Get(), {});
}

// --- the wall painting hint

void WallPaintingInfoPopup::Open(std::function<void()> closed) {
    Show([closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void WallPaintingInfoPopup::OnLoaded(const std::any& parameters) {
    SetPlaneDistance(500.0f);
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
    CloseOn(_touchBlocker.Get(), {});
}

// Button clicks and back presses arrive here through the override. Load's close for missing
// content goes straight to the base screen instead, so a hint that was not shown stays pending.
void WallPaintingInfoPopup::Close(const std::any& result) {
    if (auto* save = GameSaveData::Instance()) save->Tutorials().PaintPopup = false;
    NoticePopup::Close(result);
}


}  // namespace Game
