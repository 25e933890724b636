#pragma once
// The screen on which held packs are opened: the row of held pack types with their counts, the 3D
// pack of the selected type, the open buttons, and the timed reveal of what was received. All
// inventory changes happen at the press; the reveal only shows them, so closing early loses
// nothing. One such screen at a time: open it through ShowIfNotShown.
//
// Sections: input and result; the screen (opening, receiving, reveal, continue, info panel,
// closing).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "decor/AnimatedGatchaPack.h"
#include "decor/DecorCatalogueViews.h"
#include "decor/OpenInventoryPackParts.h"
#include "decor/PackCells.h"
#include "decor/PackOpening.h"
#include "platform/tween/Ease.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct OpenInventoryPackPopupInput {
    /// The stage whose pins shape furniture packs; none outside a renovation.
    std::shared_ptr<IRenovationStage> ActiveStage;
    bool FurnitureMode = true;
    Game::RoomType RoomType = Game::RoomType::Unknown;
    Game::DecorationCategoryType DecorationCategoryType = Game::DecorationCategoryType::None;
    /// Also the main pin of furniture packs.
    Game::RedecorCategoryType RedecorCategoryType = Game::RedecorCategoryType::None;
    Platform::Vector3 objectDeltaRotation;
    /// The type selected first; the screen sets it to the last opened type.
    Game::InventoryPackType PackType = Game::InventoryPackType::None;
    std::function<void()> ShouldUpdateInventory;
    std::string AnalyticsSource;

    bool DecorationMode() const { return !FurnitureMode; }
};

struct OpenInventoryPackPopupOutput {
    /// Some received item belongs to the category the caller shows.
    bool ItemsWasAddedToOpenedCategory = false;
};

/// Loaded as the scene "OpenInventoryPackPopup". The back button does nothing here. Main thread.
class OpenInventoryPackPopup final
    : public Wendax::UIScreen<OpenInventoryPackPopup, OpenInventoryPackPopupInput, OpenInventoryPackPopupOutput> {
public:
    using Input = OpenInventoryPackPopupInput;
    using Output = OpenInventoryPackPopupOutput;
    static constexpr const char* Placement = "OpenInventoryPackPopup";
    static constexpr float Duration = 0.3f;
    static constexpr Platform::Tweening::Ease FadeInEase = Platform::Tweening::Ease::OutQuad;

    /// Shows the screen unless one is open; when it closes the open flag clears, then the
    /// callback runs with the result.
    static void ShowIfNotShown(Input input, std::function<void(const Output&)> callback);
    static void SetNotShown();
    static bool IsShown();

    // ---- Opening
    void OnTapToOpen() { OnMultiOpneButtonClick(1); }
    void OnMultiOpneButtonClick(std::int32_t count);
    void OnTapToContinue() { InternalClose(); }
    void OnShowMore();
    void OnInfoPopup();
    void InternalClose();
    void Close(const Output& result) override;

    /// Grid settings for that many cells (fixed columns, cell size, spacing, top padding).
    static void AdaptGridLayout(Platform::GridLayoutGroup& grid, std::size_t cells);
    /// On: the grid places its cells and its height follows them; off: the cells stay put.
    void SetGridLayoutStatus(Platform::GridLayoutGroup* grid, bool enabled);
    /// The reveal delay of each of n cells: 0.1 s apart up to 16, else the curve at the cell's
    /// place in 0..1 times the total of 0.1 s per cell.
    static std::vector<float> RevealDelays(std::size_t cells, const std::function<float(float)>& curve);

    const Input& CurrentInput() const { return _input; }
    const Output& CurrentOutput() const { return _output; }
    OpenPack_PackInfo* SelectedPack() const { return _selectedPack.Get(); }
    const std::vector<Platform::ObjectRef<OpenPack_PackInfo>>& AllPacks() const { return _allPacks; }
    const std::vector<Platform::ObjectRef<RedecorNewItem>>& FurnitureCells() const { return _furnitureCells; }
    const std::vector<Platform::ObjectRef<IDecorationUIItem>>& DecorCells() const { return _decorCells; }
    bool IsRevealing() const { return static_cast<bool>(_reveal); }

    // Editor references.
    Platform::ObjectRef<Platform::Graphic> _shade;
    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::RectTransform> _title;
    std::vector<Platform::ObjectRef<Wendax::UI::WenButton>> _tapToOpenButtons;
    std::vector<Platform::ObjectRef<Wendax::UI::WenButton>> _tapToContinueButtons;
    Platform::ObjectRef<Wendax::UI::WenButton> _showMoreButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _infoButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<AnimatedGatchaPack> _animatedPack;
    Platform::ObjectRef<OpenPack_PackInfo> _packTemplate;
    Platform::ObjectRef<InventoryPackPopupInfo> _decorInfoTemplate;
    Platform::ObjectRef<InventoryPackPopupInfo> _furnitureInfoTemplate;
    Platform::ObjectRef<Platform::RectTransform> _infoRoot;
    std::vector<Platform::ObjectRef<Platform::RectTransform>> _hideWhileInfo;
    Platform::ObjectRef<OpenInventoryPack_OpenButtons> _multipleOpenButtons;
    Platform::ObjectRef<Platform::ScrollRect> _decorScroll;
    Platform::ObjectRef<Platform::ScrollRect> _furnitureScroll;
    Platform::ObjectRef<Platform::ScrollRect> _packsScroll;
    Platform::ObjectRef<RedecorNewItem> _furnitureCellTemplate;
    Platform::ObjectRef<IDecorationUIItem> _decorCellTemplate;
    Platform::ObjectRef<Platform::GridLayoutGroup> _furnitureGrid;
    Platform::ObjectRef<Platform::GridLayoutGroup> _decorGrid;
    float _initialPosOffsetY = 400.0f;
    /// Reveal delays from 17 cells on: x the cell's place in 0..1, y the share of the total.
    std::function<float(float)> delayCurve = [](float x) { return x; };

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void CreatePacks();
    bool RebuildUserPacksSelector();
    void SelectPack(OpenPack_PackInfo& entry);
    void OnPackSelected(OpenPack_PackInfo& entry) { SelectPack(entry); }
    void SetPacksScrollPosition(const OpenPack_PackInfo& entry);
    void AnimateIn();
    float ShowAllPacksWithAnimation(float delay);
    void ShowCurrentPackWithAnimation();
    /// The cells to reveal; empty when the press stopped.
    std::vector<Platform::RectTransform*> AddNewRedecorItemsForPack(InventoryPackType packType, std::int32_t count, bool& stopped);
    std::vector<Platform::RectTransform*> AddNewDecorItemsForPack(InventoryPackType packType, std::int32_t count, bool& stopped);
    void ShowItemsRoutine(std::vector<Platform::RectTransform*> cells);
    void ShowNewItemWithAnimation(Platform::RectTransform& cell, float duration, float delay);
    void HideNewItemsWithAnimation(float delay);
    void ShowContinueButtons();
    void HideContinueButtons();
    void PopupInfo_Closed();
    void AnimateOut(const Output& result);
    void StopReveal();
    void ClearCells();
    Platform::ScrollRect* ModeScroll() const { return _input.FurnitureMode ? _furnitureScroll.Get() : _decorScroll.Get(); }

    Input _input;
    Output _output;
    bool _isMultipleOpenEnabled = true;
    bool _closing = false;
    std::vector<Platform::ObjectRef<RedecorNewItem>> _furnitureCells;
    std::vector<Platform::ObjectRef<IDecorationUIItem>> _decorCells;
    std::vector<Platform::ObjectRef<OpenPack_PackInfo>> _allPacks;
    Platform::ObjectRef<OpenPack_PackInfo> _selectedPack;
    Platform::RoutineHandle _reveal;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::OpenInventoryPackPopup, "Game.OpenInventoryPackPopup")
