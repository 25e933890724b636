/*
 * Runs the screen on which the player opens held packs and watches the received items appear.
 * Loading creates one entry per pack type of the requested mode, selects one and plays the
 * entrance. A press on an open button draws the items into the player's save, fills grid cells
 * with them and starts a timed reveal, which ends by offering to continue or to open more. The
 * stages share the selected entry, the reveal handle and the closing flag, and cells are reused
 * from one opening to the next. Closing stops the reveal, animates everything out and only then
 * passes the result to the base screen.
 */
#include "decor/OpenInventoryPackPopup.h"

#include <algorithm>
#include <cmath>

#include "decor/DecorViewHelpers.h"
#include "decor/PackContentSettings.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/Utils.h"
#include "economy/ViewTweens.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using DecorViews::SetShown;

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::Analytics::AnalyticsHelper;

// One flag for the whole process, shared by all requests for the screen; the Decor layer's reset
// clears it.
bool& ShownFlag() {
    static bool shown = false;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { shown = false; });
    return shown;
}

void SetScale(Platform::Component& component, float scale) { component.GetTransform().SetLocalScale({scale, scale, scale}); }

// A null component is skipped here and in AnimateHide, so optional references can be passed
// straight from Get().
void AnimateShow(Platform::Component* component, float duration, float delay) {
    if (component) Utils::AnimateShow(component->GetTransform(), duration, delay, component, Ease::OutBack);
}

void AnimateHide(Platform::Component* component, float duration) {
    if (component) Utils::AnimateHide(component->GetTransform(), duration, 0.0f, component, Ease::InBack, true);
}

/// Every pack type of one kind, in ascending order.
std::vector<InventoryPackType> PackTypesOfMode(bool furniture) {
    std::vector<InventoryPackType> types;
    // Tries each value from 1 to 32 and lets the save's own predicates decide; a pack type
    // numbered above 32 would not be found.
    for (int value = 1; value <= 32; ++value) {
        const auto type = static_cast<InventoryPackType>(value);
        if (furniture ? InventorySaveData::IsFurniturePack(type) : InventorySaveData::IsDecorPack(type)) types.push_back(type);
    }
    return types;
}

/// The cell at `index`, made from the template in the grid (cleared and hidden) when the list is
/// too short; null without a template.
template <class Cell>
Cell* TakeCell(std::vector<Platform::ObjectRef<Cell>>& cells, std::size_t index, Cell* prototype, Platform::GridLayoutGroup* grid) {
    // Callers count up from 0, so the index is at most the list's size and a new cell lands
    // exactly at it: with 3 cells, index 3 makes the fourth.
    if (index < cells.size()) return cells[index].Get();
    if (!prototype) return nullptr;
    auto& cell = Platform::Object::Instantiate(*prototype, grid ? &grid->GetTransform() : prototype->GetTransform().Parent());
    // Only some cell types have content to clear; for the others this line drops out at compile
    // time.
    if constexpr (requires { cell.ClearContent(); }) cell.ClearContent();
    cell.GetGameObject().SetActive(false);
    cells.emplace_back(&cell);
    return &cell;
}

/// A frame-driven sequence of actions and waits on unscaled time.
struct RevealStep {
    // Runs once, when the step is reached; the waiting comes after it.
    std::function<void()> action;
    float waitSeconds = 0.0f;
    // Makes the step last until the next frame even when it has no seconds to wait.
    bool waitFrame = false;
};

}  // namespace

// A request made while the screen is shown is dropped, and its callback is not called. The flag is
// set before Show, so a request made from inside Show is refused as well.
void OpenInventoryPackPopup::ShowIfNotShown(Input input, std::function<void(const Output&)> callback) {
    if (ShownFlag()) return;
    ShownFlag() = true;
    try {
        Show(std::move(input), [callback = std::move(callback)](const Output& output) {
            // Cleared before the callback runs, so the callback may itself request the screen
            // again.
            ShownFlag() = false;
            if (callback) callback(output);
        });
    } catch (...) {
        // A screen that could not even be requested must not block the next one.
        ShownFlag() = false;
        throw;
    }
}

// Clears the flag only; a screen that is open stays open.
void OpenInventoryPackPopup::SetNotShown() { ShownFlag() = false; }
bool OpenInventoryPackPopup::IsShown() { return ShownFlag(); }

void OpenInventoryPackPopup::Awake() {
    UIScreen::Awake();
    // Buttons missing from the scene are skipped; the other handlers are collected in one list, so
    // that closing can drop them together.
    auto bind = [this](const Platform::ObjectRef<Wendax::UI::WenButton>& button, std::function<void()> action) {
        if (auto* target = button.Get()) _subscriptions.push_back(target->OnClick().Subscribe(std::move(action)));
    };
    for (const auto& button : _tapToOpenButtons) bind(button, [this] { OnTapToOpen(); });
    for (const auto& button : _tapToContinueButtons) bind(button, [this] { OnTapToContinue(); });
    bind(_showMoreButton, [this] { OnShowMore(); });
    bind(_closeButton, [this] { InternalClose(); });
    bind(_infoButton, [this] { OnInfoPopup(); });
    // Read once, so the screen keeps to one way of opening packs while it lives.
    _isMultipleOpenEnabled = PackContentSettings::OpenSettings().IsMultipleOpenEnabled;
}

// The order matters: the open buttons and pack entries must exist before the selector picks an
// entry and fades the buttons, and the selector must have hidden the types not held before the
// entrance animates the visible ones.
void OpenInventoryPackPopup::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _input = input;
    _output = {};
    SetPlaneDistance(500.0f);
    SetOrder(10);
    // Cells already placed in the scene are collected first, so TakeCell uses them up before
    // cloning the template.
    for (auto* cell : GetGameObject().GetComponentsInChildren<RedecorNewItem>(true)) _furnitureCells.emplace_back(cell);
    for (auto* cell : GetGameObject().GetComponentsInChildren<IDecorationUIItem>(true)) _decorCells.emplace_back(cell);
    if (auto* buttons = _multipleOpenButtons.Get()) {
        buttons->CreateButtons(PackContentSettings::OpenSettings().MultipleOpenCounts);
        _subscriptions.push_back(buttons->OnButtonClick().Subscribe([this](std::int32_t count) { OnMultiOpneButtonClick(count); }));
    }
    CreatePacks();
    RebuildUserPacksSelector();
    AnimateIn();
    ShowCurrentPackWithAnimation();
}

void OpenInventoryPackPopup::OnDestroy() {
    // The reveal steps use this object, so the routine has to end before the screen goes away.
    StopReveal();
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void OpenInventoryPackPopup::CreatePacks() {
    auto* prototype = _packTemplate.Get();
    if (!prototype) return;
    auto* parent = prototype->GetTransform().Parent();
    // Types that are not held get an entry too. RebuildUserPacksSelector shows or hides entries by
    // count, so the row need not be rebuilt after an opening.
    for (auto type : PackTypesOfMode(_input.FurnitureMode)) {
        auto& entry = Platform::Object::Instantiate(*prototype, parent);
        entry.GetGameObject().SetActive(true);
        entry.Init(type);
        _subscriptions.push_back(entry.OnSelect().Subscribe([this](OpenPack_PackInfo& selected) { OnPackSelected(selected); }));
        _allPacks.emplace_back(&entry);
    }
    prototype->GetGameObject().SetActive(false);
}

// Furniture cells lose their content as well as being hidden; decoration cells are only hidden and
// are initialized again on the next use.
void OpenInventoryPackPopup::ClearCells() {
    for (auto& cell : _furnitureCells) {
        if (!cell) continue;
        cell->ClearContent();
        cell->GetGameObject().SetActive(false);
    }
    SetShown(_decorCells, false);
}

// Recounts the packs from the save, shows the types still held and selects one. Returns false when
// no pack is left, which OnShowMore takes as the signal to close.
bool OpenInventoryPackPopup::RebuildUserPacksSelector() {
    ClearCells();
    for (auto* scroll : {_decorScroll.Get(), _furnitureScroll.Get()}) {
        if (!scroll) continue;
        scroll->GetGameObject().SetActive(false);
        scroll->SetVerticalNormalizedPosition(0.0f);
    }
    OpenPack_PackInfo* candidate = nullptr;
    OpenPack_PackInfo* first = nullptr;
    for (auto& entry : _allPacks) {
        if (!entry) continue;
        // Replaces the number that the last opening lowered by hand with the one from the save.
        entry->RebuildPackInfo();
        entry->SetSelected(false);
        const bool held = entry->Count() > 0;
        entry->GetGameObject().SetActive(held);
        entry->SetInteractable(true);
        // Undoes any scale left over from the last opening's hide animation.
        SetScale(*entry, 1.0f);
        if (!held) continue;
        if (!first) first = entry.Get();
        // The preferred type wins if it is held; otherwise the first held entry of the row is
        // taken. The end of each reveal stores the opened type as the preferred one, so opening
        // more stays on it while packs of it remain.
        if (!candidate && entry->PackType() == _input.PackType) candidate = entry.Get();
    }
    // The row's layout places the entries now shown.
    if (auto* row = _packTemplate ? _packTemplate->GetTransform().Parent() : nullptr)
        if (auto* rect = row->GetGameObject().GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    if (!candidate) candidate = first;
    if (!candidate) return false;
    SelectPack(*candidate);
    SetPacksScrollPosition(*candidate);
    return true;
}

// Updates all that depends on the selection together: the animated pack, the highlight in the row
// and which open buttons are faded.
void OpenInventoryPackPopup::SelectPack(OpenPack_PackInfo& entry) {
    _selectedPack = &entry;
    if (auto* pack = _animatedPack.Get()) pack->UpdateView(entry.PackType());
    for (auto& other : _allPacks)
        if (other) other->SetSelected(other.Get() == &entry);
    if (auto* buttons = _multipleOpenButtons.Get()) buttons->UpdateButtons(entry.Count());
}

void OpenInventoryPackPopup::SetPacksScrollPosition(const OpenPack_PackInfo& entry) {
    auto* scroll = _packsScroll.Get();
    if (!scroll) return;
    // The entry must be one of the row; an unknown one would give an index past the last.
    const auto found = std::find_if(_allPacks.begin(), _allPacks.end(), [&](const auto& held) { return held.Get() == &entry; });
    const auto index = static_cast<float>(found - _allPacks.begin());
    // Maps the index onto 0 to 1: the third of five entries gives 2 / 4 = 0.5. A single entry uses
    // 0, which avoids dividing by zero.
    scroll->SetHorizontalNormalizedPosition(_allPacks.size() > 1 ? index / static_cast<float>(_allPacks.size() - 1) : 0.0f);
}

void OpenInventoryPackPopup::AnimateIn() {
    if (auto* buttons = _multipleOpenButtons.Get()) buttons->SetEnabled(_isMultipleOpenEnabled);
    SetShown(_showMoreButton, false);
    SetShown(_tapToOpenButtons, !_isMultipleOpenEnabled);
    SetShown(_tapToContinueButtons, false);
    if (auto* shade = _shade.Get()) {
        auto color = shade->GetColor();
        // The alpha set in the scene is the target of the fade, so it is read before the shade is
        // made transparent.
        const float alpha = color.a;
        color.a = 0.0f;
        shade->SetColor(color);
        // Carries the popup as its id, so AnimateOut can kill it before fading the other way.
        Wendax::UI::UITweens::AlphaTo(*shade, alpha, Duration).SetEase(FadeInEase).SetUpdate(true).SetId(this);
    }
    AnimateShow(_title.Get(), 0.3f, 0.2f);
    AnimateShow(_closeButton.Get(), 0.3f, 0.2f);
    AnimateShow(_multipleOpenButtons.Get(), 0.3f, 0.2f);
    ShowAllPacksWithAnimation(0.4f);
}

// Staggers the visible entries by 0.1 seconds: from 0.4, three of them start at 0.5, 0.6 and 0.7.
// The last delay is returned, and the tap buttons start together with the last entry.
float OpenInventoryPackPopup::ShowAllPacksWithAnimation(float delay) {
    for (auto& entry : _allPacks) {
        if (!entry || !entry->GetGameObject().ActiveSelf()) continue;
        delay += 0.1f;
        AnimateShow(entry.Get(), 0.3f, delay);
    }
    if (!_isMultipleOpenEnabled)
        for (auto& button : _tapToOpenButtons) AnimateShow(button.Get(), 0.3f, delay);
    else if (auto* buttons = _multipleOpenButtons.Get())
        buttons->SetEnabled(true);
    return delay;
}

// Puts the pack on stage unopened: the title is hidden until the items appear, and the information
// button is offered until the reveal starts.
void OpenInventoryPackPopup::ShowCurrentPackWithAnimation() {
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* feedback = feedbacks->RewardBoxAppearance()) feedback->Play(nullptr, true);
    if (auto* pack = _animatedPack.Get()) {
        SetScale(*pack, 1.0f);
        pack->PlayAppearAnimation();
    }
    SetShown(_title, false);
    SetShown(_infoButton, true);
}

// Draws the items first and animates afterwards, so what the player receives does not depend on
// the reveal running to its end.
void OpenInventoryPackPopup::OnMultiOpneButtonClick(std::int32_t count) {
    auto* entry = _selectedPack.Get();
    // A press is ignored with nothing selected, while closing or during a running reveal.
    if (!entry || _closing || IsRevealing()) return;
    // Lowered at once, so ShowContinueButtons can tell whether packs remain: 7 held and 5 opened
    // leaves 2.
    entry->SetCount(entry->Count() - count);
    if (auto* buttons = _multipleOpenButtons.Get()) buttons->SetEnabled(false);
    SetShown(_tapToOpenButtons, false);
    SetShown(_tapToContinueButtons, false);
    for (auto& other : _allPacks) {
        if (!other) continue;
        other->SetInteractable(false);
        AnimateHide(other.Get(), 0.1f);
    }
    const auto packType = entry->PackType();
    bool stopped = false;
    auto cells = _input.FurnitureMode ? AddNewRedecorItemsForPack(packType, count, stopped) : AddNewDecorItemsForPack(packType, count, stopped);
    // A press that could not draw every pack reveals nothing; what was received stays owned,
    // and the close button still closes.
    if (stopped) return;
    if (auto* scroll = ModeScroll()) scroll->GetGameObject().SetActive(true);
    if (auto* pack = _animatedPack.Get()) pack->PlayOpenAnimation();
    ShowItemsRoutine(std::move(cells));
    // Reached only when all the requested packs were drawn.
    AnalyticsHelper::TrackItemsPackOpened(PackOpening::PackOpenedPayload(packType, count), _input.AnalyticsSource);
}

// Returns the transforms to animate, one per filled cell. `stopped` tells the caller that the draw
// did not complete, in which case it reveals nothing.
std::vector<Platform::RectTransform*> OpenInventoryPackPopup::AddNewRedecorItemsForPack(InventoryPackType packType, std::int32_t count,
                                                                                        bool& stopped) {
    auto* library = RedecorLibrary::Instance();
    auto* save = GameSaveData::Instance();
    if (!library || !save) {
        Platform::Console::LogError("Pack opening: no furniture library or player save; the packs are kept.");
        stopped = true;
        return {};
    }
    const auto arguments = PackOpening::GetFurnitureDrawArguments(_input.ActiveStage.get(), _input.RedecorCategoryType, *library, save->Inventory);
    auto received = PackOpening::AddNewRedecorItemsForPack(*library, save->Inventory, packType, count, arguments, _input.AnalyticsSource);
    stopped = received.Stopped;
    std::vector<Platform::RectTransform*> cells;
    for (std::size_t i = 0; i < received.Items.size(); ++i) {
        auto* taken = TakeCell(_furnitureCells, i, _furnitureCellTemplate.Get(), _furnitureGrid.Get());
        // With neither a spare cell nor a template, the remaining items get no cell, though they
        // have already been received.
        if (!taken) break;
        auto& cell = *taken;
        const auto& object = received.Items[i];
        cell.InitContent(object, _input.objectDeltaRotation, false, false, true);
        // The cell's own root is preferred, then its RectTransform; a cell with neither is filled
        // but not animated.
        if (auto* root = cell.Root() ? cell.Root() : cell.GetComponent<Platform::RectTransform>()) cells.push_back(root);
        // Stays set for later openings, so the output covers the whole time the screen is shown.
        if (object->CategoryType() == _input.RedecorCategoryType) _output.ItemsWasAddedToOpenedCategory = true;
    }
    if (auto* grid = _furnitureGrid.Get()) {
        AdaptGridLayout(*grid, cells.size());
        SetGridLayoutStatus(grid, true);
    }
    return cells;
}

// Follows the same path as the furniture draw, but the choice depends on the room type and
// decoration category, and each cell is also told to start loading.
std::vector<Platform::RectTransform*> OpenInventoryPackPopup::AddNewDecorItemsForPack(InventoryPackType packType, std::int32_t count,
                                                                                      bool& stopped) {
    auto* library = StuffLibrary::Instance();
    auto* save = GameSaveData::Instance();
    if (!library || !save) {
        Platform::Console::LogError("Pack opening: no item library or player save; the packs are kept.");
        stopped = true;
        return {};
    }
    auto received = PackOpening::AddNewDecorItemsForPack(*library, save->Inventory, packType, count, _input.RoomType,
                                                         _input.DecorationCategoryType, _input.AnalyticsSource);
    stopped = received.Stopped;
    std::vector<Platform::RectTransform*> cells;
    const int sortingOrder = GetCanvas() ? GetCanvas()->SortingOrder() : 0;
    for (std::size_t i = 0; i < received.Items.size(); ++i) {
        auto* taken = TakeCell(_decorCells, i, _decorCellTemplate.Get(), _decorGrid.Get());
        if (!taken) break;
        auto& cell = *taken;
        const auto& slot = received.Items[i];
        cell.Init(slot, sortingOrder, true);
        cell.SetShowTierBg(false);
        cell.StartLoadingIfNeeded();
        if (auto* root = cell.GetComponent<Platform::RectTransform>()) cells.push_back(root);
        if (slot->CategoryType == _input.DecorationCategoryType) _output.ItemsWasAddedToOpenedCategory = true;
    }
    if (auto* grid = _decorGrid.Get()) {
        AdaptGridLayout(*grid, cells.size());
        SetGridLayoutStatus(grid, true);
    }
    return cells;
}

void OpenInventoryPackPopup::AdaptGridLayout(Platform::GridLayoutGroup& grid, std::size_t cells) {
    struct Row {
        // The largest number of cells the row serves. Rows must stay in ascending order, because
        // the first match is taken.
        std::size_t upTo;
        int columns, top;
        float cell, spacingX, spacingY;
    };
    static constexpr Row rows[] = {{2, 2, 430, 244, 60, 80},  {4, 2, 250, 244, 60, 80},  {6, 2, 100, 244, 60, 80},
                                   {9, 3, 90, 244, 60, 80},   {12, 3, 20, 230, 40, 40}, {SIZE_MAX, 4, 20, 230, 40, 40}};
    // Seven cells pick the row for up to 9: three columns of 244-wide cells with 90 above. The
    // last row's SIZE_MAX matches every number, so the search cannot fail.
    const auto& row = *std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return cells <= r.upTo; });
    grid.GridConstraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.ConstraintCount = row.columns;
    grid.CellSize = {row.cell, row.cell};
    grid.Spacing = {row.spacingX, row.spacingY};
    grid.Padding = {0, 0, row.top, 20};
}

// Disabling just switches the layout off and leaves the cells where they are, free to be moved.
// Enabling also fits the grid's height to its active children and lays them out at once.
void OpenInventoryPackPopup::SetGridLayoutStatus(Platform::GridLayoutGroup* grid, bool enabled) {
    if (!grid) return;
    grid->SetEnabled(enabled);
    if (!enabled) return;
    auto* rect = grid->GetComponent<Platform::RectTransform>();
    if (!rect) return;
    std::size_t shown = 0;
    for (auto* child : grid->RectChildren()) shown += child->GetGameObject().ActiveSelf() ? 1 : 0;
    // At least one column, so the division below is never by zero.
    const auto columns = static_cast<std::size_t>(std::max(grid->ConstraintCount, 1));
    // Rounds up: 7 active children in 3 columns give (7 + 2) / 3 = 3 lines.
    const auto lines = (shown + columns - 1) / columns;
    auto size = rect->SizeDelta();
    // Padding, the lines and the gaps between them: 3 lines of 244 with gaps of 80 and padding of
    // 90 and 20 give 110 + 732 + 160 = 1002. With no lines there are no gaps.
    size.y = static_cast<float>(grid->Padding.top + grid->Padding.bottom) + static_cast<float>(lines) * grid->CellSize.y +
             static_cast<float>(lines > 0 ? lines - 1 : 0) * grid->Spacing.y;
    rect->SetSizeDelta(size);
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

std::vector<float> OpenInventoryPackPopup::RevealDelays(std::size_t cells, const std::function<float(float)>& curve) {
    std::vector<float> delays(cells);
    const float total = 0.1f * static_cast<float>(cells);
    float delay = 0.0f;
    for (std::size_t i = 0; i < cells; ++i) {
        if (cells <= 16) delay += 0.1f;
        else delay = (curve ? curve(static_cast<float>(i) / static_cast<float>(cells - 1)) : 0.0f) * total;
        delays[i] = delay;
    }
    return delays;
}

// Builds the reveal as a list of steps and plays it with a routine that advances once per frame.
// It returns at once; the steps run later.
void OpenInventoryPackPopup::ShowItemsRoutine(std::vector<Platform::RectTransform*> cells) {
    StopReveal();
    // Held as references that can turn null, because a cell may be destroyed before its step
    // comes.
    std::vector<Platform::ObjectRef<Platform::RectTransform>> targets(cells.begin(), cells.end());
    const auto delays = RevealDelays(targets.size(), delayCurve);
    const float total = 0.1f * static_cast<float>(targets.size());
    const float lastDelay = delays.empty() ? 0.0f : delays.back();
    auto steps = std::make_shared<std::vector<RevealStep>>();
    // The wait leaves time for the opening animation that the caller has just started.
    steps->push_back({[this] { SetShown(_infoButton, false); }, 1.7f});
    // Activates the cells at zero scale, so that the grid can place them unseen during the frame
    // this step waits.
    steps->push_back({[this, targets] {
                          AnimateShow(_title.Get(), 0.3f, 0.0f);
                          if (auto* feedbacks = FeedbacksLibrary::Instance())
                              if (auto* feedback = feedbacks->BoxOpen()) feedback->Play(nullptr, true);
                          if (auto* pack = _animatedPack.Get()) pack->PlayItemsStartFx();
                          for (const auto& cell : targets) {
                              if (!cell) continue;
                              cell->GetGameObject().SetActive(true);
                              SetScale(*cell, 0.0f);
                          }
                      },
                      0.0f, true});
    // The grids are switched off before the cells move; an active layout would put them back into
    // place against the tweens.
    steps->push_back({[this, targets, delays] {
                          SetGridLayoutStatus(_furnitureGrid.Get(), false);
                          SetGridLayoutStatus(_decorGrid.Get(), false);
                          for (std::size_t i = 0; i < targets.size(); ++i)
                              if (targets[i]) ShowNewItemWithAnimation(*targets[i], 0.5f, delays[i]);
                      },
                      0.6f});
    // Scrolls for 0.1 seconds per cell, in pace with the appearing items. The wait runs until the
    // last cell starts, less the 0.6 seconds already spent: 10 cells wait 1.0 - 0.6 = 0.4, and 3
    // cells do not wait.
    steps->push_back({[this, total] {
                          auto* scroll = ModeScroll();
                          if (!scroll) return;
                          Platform::ObjectRef<Platform::ScrollRect> view(scroll);
                          Tweens::To<float>([view] { return view ? view->VerticalNormalizedPosition() : 0.0f; },
                                            [view](float value) {
                                                if (view) view->SetVerticalNormalizedPosition(value);
                                            },
                                            0.0f, total)
                              .SetEase(Ease::InOutSine)
                              .SetUpdate(true)
                              .SetId(this);
                      },
                      std::max(lastDelay - 0.6f, 0.0f)});
    steps->push_back({[this] {
                          if (auto* pack = _animatedPack.Get()) pack->MoveDown();
                      },
                      0.5f});
    steps->push_back({[this] {
                          // The routine is about to end by itself, so the handle is dropped
                          // instead of being stopped.
                          _reveal = {};
                          ShowContinueButtons();
                          if (auto* entry = _selectedPack.Get()) _input.PackType = entry->PackType();
                          if (_input.ShouldUpdateInventory) _input.ShouldUpdateInventory();
                      },
                      0.0f});
    auto index = std::make_shared<std::size_t>(0);
    // Negative means the current step's action has not run yet; from 0 up it is the time waited
    // since.
    auto waited = std::make_shared<float>(-1.0f);
    // Returning true asks for another frame, false ends the routine.
    _reveal = StartRoutine([steps, index, waited] {
        while (*index < steps->size()) {
            auto& step = (*steps)[*index];
            if (*waited < 0.0f) {
                step.action();
                *waited = 0.0f;
                // Leaves before the time check, which a step without seconds would pass in this
                // same frame.
                if (step.waitFrame) return true;
            } else {
                *waited += Platform::FrameLoop::Instance().UnscaledDeltaTime();
            }
            // A step with no wait falls through to the next one within the frame. Time beyond the
            // wait is not carried over: a wait of 0.6 at 0.25 per frame ends at 0.75, and the next
            // step starts from 0.
            if (*waited < step.waitSeconds) return true;
            ++*index;
            *waited = -1.0f;
        }
        return false;
    });
}

void OpenInventoryPackPopup::ShowNewItemWithAnimation(Platform::RectTransform& cell, float duration, float delay) {
    // The place the grid gave the cell is where the animation ends, so it must be read before the
    // cell is moved to the centre line and down.
    const auto target = cell.AnchoredPosition();
    cell.GetGameObject().SetActive(true);
    cell.SetAnchoredPosition({0.0f, target.y - _initialPosOffsetY});
    // Both tweens take the RectTransform as their id, which HideNewItemsWithAnimation relies on to
    // kill them.
    ViewTweens::AnchorPosTo(cell, target, duration).SetDelay(delay).SetEase(Ease::OutQuad).SetUpdate(true).SetId(&cell);
    ViewTweens::ScaleTo(cell.GetGameObject(), Platform::Vector3::one, duration).SetDelay(delay).SetEase(Ease::OutBack).SetUpdate(true).SetId(&cell);
}

void OpenInventoryPackPopup::HideNewItemsWithAnimation(float delay) {
    auto hide = [delay](Platform::Component& cell) {
        // A show animation still running would work against the hide, so it is ended first. Its id
        // is the RectTransform and not the cell component, hence the two kills.
        Tweens::Kill(&cell);
        Tweens::Kill(cell.GetComponent<Platform::RectTransform>());
        Utils::AnimateHide(cell.GetTransform(), 0.2f, delay, &cell, Ease::InBack, false);
    };
    for (auto& cell : _furnitureCells)
        if (cell && cell->GetGameObject().ActiveSelf()) hide(*cell);
    for (auto& cell : _decorCells)
        if (cell && cell->GetGameObject().ActiveSelf()) hide(*cell);
}

void OpenInventoryPackPopup::ShowContinueButtons() {
    // Looks at all types, not just the one opened, and uses the counts already lowered by this
    // opening.
    const bool morePacks = std::any_of(_allPacks.begin(), _allPacks.end(), [](const auto& entry) { return entry && entry->Count() >= 1; });
    if (PackContentSettings::OpenSettings().IsOpenMoreButtonEnabled && morePacks) AnimateShow(_showMoreButton.Get(), 0.3f, 0.0f);
    for (auto& button : _tapToContinueButtons) {
        if (!button) continue;
        // Needed after an earlier HideContinueButtons, which turned the button off.
        button->SetInteractable(true);
        AnimateShow(button.Get(), 0.3f, morePacks ? 0.1f : 0.0f);
    }
}

void OpenInventoryPackPopup::HideContinueButtons() {
    for (auto& button : _tapToContinueButtons) {
        if (!button) continue;
        // Turned off before the animation, so it cannot be pressed while it shrinks away.
        button->SetInteractable(false);
        AnimateHide(button.Get(), 0.2f);
    }
    if (auto* button = _showMoreButton.Get()) {
        button->SetInteractable(false);
        AnimateHide(button, 0.2f);
    }
}

void OpenInventoryPackPopup::OnShowMore() {
    // The rebuild comes first, since its result decides whether there is anything left to open.
    if (!RebuildUserPacksSelector()) {
        InternalClose();
        return;
    }
    HideNewItemsWithAnimation(0.0f);
    HideContinueButtons();
    ShowCurrentPackWithAnimation();
    ShowAllPacksWithAnimation(0.4f);
}

// Shows a panel made from the mode's template and hides the open buttons beneath it. The panel's
// close event brings them back through PopupInfo_Closed.
void OpenInventoryPackPopup::OnInfoPopup() {
    auto* prototype = _input.FurnitureMode ? _furnitureInfoTemplate.Get() : _decorInfoTemplate.Get();
    if (!prototype) return;
    SetShown(_tapToOpenButtons, false);
    if (auto* buttons = _multipleOpenButtons.Get()) buttons->SetEnabled(false);
    SetShown(_hideWhileInfo, false);
    auto& panel = Platform::Object::Instantiate(*prototype, _infoRoot ? &_infoRoot->GetTransform() : nullptr);
    panel.GetGameObject().SetActive(true);
    panel.Initialize();
    _subscriptions.push_back(panel.Close().Subscribe([this] { PopupInfo_Closed(); }));
}

void OpenInventoryPackPopup::PopupInfo_Closed() {
    // Restores just one way of opening: the tap buttons or the row of counts, as the setting read
    // in Awake decides.
    SetShown(_tapToOpenButtons, !_isMultipleOpenEnabled);
    if (auto* buttons = _multipleOpenButtons.Get()) buttons->SetEnabled(_isMultipleOpenEnabled);
    SetShown(_hideWhileInfo, true);
    if (auto* pack = _animatedPack.Get()) pack->PlayIdleAnimation();
}

void OpenInventoryPackPopup::InternalClose() {
    // Drops the handlers first, so further presses do not reach a screen that is on its way out.
    _subscriptions.clear();
    if (_input.ShouldUpdateInventory) _input.ShouldUpdateInventory();
    Close(_output);
}

// Harmless when nothing runs, so callers need not check first.
void OpenInventoryPackPopup::StopReveal() {
    if (_reveal) StopRoutine(_reveal);
    _reveal = {};
}

void OpenInventoryPackPopup::Close(const Output& result) {
    // A second call while the closing animation plays does nothing, so the result is delivered
    // once.
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    AnimateOut(result);
}

void OpenInventoryPackPopup::AnimateOut(const Output& result) {
    // Ends the tweens that carry the popup as id, the shade's fade-in and the reveal's scrolling.
    // It has to come before the new fade below, which uses the same id.
    Tweens::Kill(this);
    HideNewItemsWithAnimation(0.0f);
    HideContinueButtons();
    AnimateHide(_animatedPack.Get(), 0.2f);
    for (auto& entry : _allPacks) {
        if (!entry) continue;
        entry->SetInteractable(false);
        AnimateHide(entry.Get(), 0.1f);
    }
    // Without this, a later step could bring the continue buttons back onto the closing screen.
    StopReveal();
    AnimateHide(_title.Get(), 0.2f);
    AnimateHide(_closeButton.Get(), 0.2f);
    AnimateHide(_multipleOpenButtons.Get(), 0.2f);
    // Calls the base class by name, because this class's own Close would return at once on the
    // closing flag. The result is captured by copy, since the fade finishes after this call has
    // returned.
    auto finish = [this, result] { UIScreen::Close(result); };
    if (auto* shade = _shade.Get())
        Wendax::UI::UITweens::AlphaTo(*shade, 0.0f, 0.3f).SetEase(Ease::OutQuad).SetUpdate(true).SetId(this).OnComplete(finish);
    else
        finish();
}

}  // namespace Game
