/*
 * Slides a row of furniture cells into view, keeps at most one selected and hands the confirmed
 * object back through callbacks in the shared options. ShowVariants stores the options before
 * anything else, because the builders, taps and callbacks read them, then fills pooled cells and
 * moves the panel in. A tap previews an object and decides which confirm button is up; select, a
 * successful ad and a gem purchase all end in Confirm, which reports the choice and hides the
 * panel. Packs and the add-more button lead to other screens, whose callbacks refresh the row.
 * HintAfterTap and Update drive the tutorial hints from the same taps.
 */
#include "decor/RedecorSelector.h"

#include <algorithm>

#include "decor/DecorLinks.h"
#include "decor/DecorViewHelpers.h"
#include "decor/OpenInventoryPackPopup.h"
#include "economy/Descriptors.h"
#include "economy/EntityViews.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/ViewTweens.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/UILayoutHelpers.h"

namespace Game {

namespace {

using DecorViews::IsShown;
using DecorViews::MoveToEnd;
using DecorViews::SetShown;

using Platform::Tweening::Ease;

/// Seconds after the last tap before the hint moves to the select button.
constexpr double SelectHintAfter = 5.0;
// Seconds from a tap on one variant to the hint on the next.
constexpr float NextHintDelay = 1.0f;

}  // namespace

// Indexed by the hinted cell: entry 0 goes with _variants[0], entry 1 with _variants[1].
const char* const RedecorSelector::SelectVariantAnalyticsEventNames[2] = {"130_furniture_first_obj", "140_furniture_second_obj"};

// Copies the editor references only. Cells, options, tutorial flags and subscriptions start empty
// in the copy, since the subscriptions' handlers capture the source's this pointer.
RedecorSelector::RedecorSelector(const RedecorSelector& other)
    : Component(other),
      _selectButton(other._selectButton),
      _backButton(other._backButton),
      _addMoreButton(other._addMoreButton),
      _gemButton(other._gemButton),
      _adButton(other._adButton),
      _variantTemplate(other._variantTemplate),
      _packVariantTemplate(other._packVariantTemplate),
      _grid(other._grid),
      _addMoreItems(other._addMoreItems),
      _gemIcon(other._gemIcon),
      _gemPrice(other._gemPrice) {}

// Must list the same references as the copy constructor: one that is copied but not remapped would
// keep the value it had in the source.
void RedecorSelector::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_selectButton);
    remap.Remap(_backButton);
    remap.Remap(_addMoreButton);
    remap.Remap(_gemButton);
    remap.Remap(_adButton);
    remap.Remap(_variantTemplate);
    remap.Remap(_packVariantTemplate);
    remap.Remap(_grid);
    remap.Remap(_addMoreItems);
    remap.Remap(_gemIcon);
    remap.Remap(_gemPrice);
}

// A button that is not assigned is skipped, so a panel without, say, a gem button still works. The
// subscriptions are kept in _subscriptions, which OnDestroy clears.
void RedecorSelector::Awake() {
    auto bind = [this](const Platform::ObjectRef<Wendax::UI::WenButton>& button, std::function<void()> action) {
        if (auto* target = button.Get()) _subscriptions.push_back(target->OnClick().Subscribe(std::move(action)));
    };
    bind(_selectButton, [this] { OnSelectButton(); });
    bind(_gemButton, [this] { OnGemButton(); });
    bind(_backButton, [this] { Hide(); });
    bind(_addMoreButton, [this] { OnAddMoreButton(); });
    if (auto* ad = _adButton.Get()) {
        ad->Initialize({AdPlacement, AdPlacement}, true);
        _subscriptions.push_back(ad->UseCompleted().Subscribe(
            [this](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool success) { OnAdButton(success); }));
    }
    // The templates serve only as sources for Instantiate; hidden, they take no place in the row.
    SetShown(_variantTemplate, false);
    SetShown(_packVariantTemplate, false);
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return;
    try {
        const auto price = hub->V4Settings().V4Price;
        if (auto* icon = _gemIcon.Get()) {
            const auto* library = ResourcesLibrary::Instance();
            const auto* descriptor = library ? library->GetResourceDescriptor(price.currency, ResourcePackType::Pack0) : nullptr;
            icon->SetSprite(descriptor ? NamedSprite(descriptor->smallIcon) : nullptr);
        }
        if (auto* text = _gemPrice.Get()) text->SetText(std::to_string(price.value));
    } catch (const Platform::InvalidOperationException&) {
        // The block is missing; logged when the hub was read.
    }
}

// The panel's move, the delayed hint and the button handlers all capture a bare this pointer, so
// they have to end before the component goes.
void RedecorSelector::OnDestroy() {
    if (_nextVariantDelayedCall) _nextVariantDelayedCall->Kill();
    Platform::Tweening::Tweens::Kill(this);
    _subscriptions.clear();
}

Platform::LayoutGroup* RedecorSelector::GridLayout() {
    if (!_gridLayout && _grid) _gridLayout = _grid->GetComponent<Platform::LayoutGroup>();
    return _gridLayout.Get();
}

// Null options leave the panel as it is. A second call while the panel is up replaces the options
// and refills the same cells.
void RedecorSelector::ShowVariants(std::shared_ptr<ShowOptions> options) {
    if (!options) return;
    if (auto* views = DecorLinks::CatalogueViews()) views->MarkAllItemsAsInvisible();
    _options = std::move(options);
    SetShown(_selectButton, false);
    SetShown(_adButton, false);
    SetShown(_gemButton, false);
    BuildVariants();
    BuildPacks();
    PlaceAddMore();
    GetGameObject().SetActive(true);
    // Comes after the cells are built, so that new ones are locked too; taps stay off until the
    // move ends.
    SetInterractable(false);
    auto* root = Root();
    // Starts the panel one full height below its zero position: with a height of 300 it moves from
    // y = -300 to 0, or to BannerHeight when a banner is available.
    if (root) root->SetAnchoredPosition({root->AnchoredPosition().x, -root->SizeDelta().y});
    auto* ads = Wendax::AdsService::Instance();
    const float restY = ads && ads->IsBannerAvailable() ? Wendax::UI::UILayoutUtils::BannerHeight : 0.0f;
    // The hints wait for the end of the move, so OnShown points at cells that are already at rest.
    // Without a root the callback runs at once, before Align.
    MovePanel(restY, [this] {
        SetInterractable(true);
        if (_options->showCallback) _options->showCallback();
        if (_options->postShowCallback) _options->postShowCallback();
        OnShown();
    });
    Align();
    OpenInventoryPackPopup::SetNotShown();
}

// Cells are pooled: the pool grows to the longest list seen and never shrinks. With 3 cells and 5
// variants 2 more are made; a later list of 2 leaves 3 cells inactive.
void RedecorSelector::BuildVariants() {
    auto* prototype = _variantTemplate.Get();
    while (prototype && _variants.size() < _options->variants.size()) {
        auto& cell = Platform::Object::Instantiate(*prototype, prototype->GetTransform().Parent());
        // Subscribed once, when the cell is made. Doing it on each refill would report one tap
        // several times.
        _subscriptions.push_back(cell.OnSelected().Subscribe([this](RedecorVariant& selected) { OnVariantSelected(selected); }));
        _variants.emplace_back(&cell);
    }
    for (auto& cell : _variants) {
        if (!cell) continue;
        cell->ClearContent();
        cell->GetGameObject().SetActive(false);
    }
    auto* library = RedecorLibrary::Instance();
    auto* placed = library && !_options->selectedObject.empty() ? library->GetObject(_options->selectedObject, true) : nullptr;
    // Held by shared pointer because Confirm passes it on later as the object placed before.
    _previouslySelectedObject = placed ? placed->shared_from_this() : nullptr;
    const auto* save = GameSaveData::Instance();
    const auto* hub = GameSettings::NullableInstance();
    // Compares completed levels with the level being played: for a start level of 5, 4 completed
    // levels are enough.
    const bool adsReached = save && hub && save->CompletedLevelsCount >= hub->AdVariantStartLevelNumber() - 1;
    RedecorVariant* selected = nullptr;
    for (std::size_t i = 0; i < _options->variants.size() && i < _variants.size(); ++i) {
        auto& cell = *_variants[i];
        cell.GetGameObject().SetActive(true);
        // Moving each used cell to the end in turn makes the row follow the order of the options,
        // whatever order the pool was in.
        MoveToEnd(cell.GetGameObject());
        const auto index = static_cast<std::int32_t>(i);
        const bool ad = index == _options->adVariantIndex && adsReached;
        const bool gem = index == _options->gemVariantIndex;
        cell.InitContent(_options->variants[i], _options->objectDeltaRotation, ad, gem, _options->showTiers, _options->showNewBadge, false);
        if (placed && _options->variants[i].get() == placed) selected = &cell;
    }
    // Null when the placed object is not among the variants; this clears the selection and hides
    // the confirm buttons.
    SelectVariant(selected);
}

// Hides every pack cell first, because an inactive cell is what marks it as free for reuse below.
void RedecorSelector::BuildPacks() {
    for (auto& cell : _packs) SetShown(cell, false);
    if (!_options->showPacks) return;
    auto* save = GameSaveData::Instance();
    if (!save) return;
    // One cell per pack type, in order of first appearance: held packs A, B, A give two cells, A
    // and B.
    std::vector<InventoryPackType> types;
    for (auto type : save->Inventory.Packs())
        if (InventorySaveData::IsFurniturePack(type) && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    auto* prototype = _packVariantTemplate.Get();
    for (auto type : types) {
        // A cell is activated as soon as it is taken, so the next search finds another one or
        // makes a new one.
        auto hidden = std::find_if(_packs.begin(), _packs.end(), [](const auto& cell) { return cell && !cell->GetGameObject().ActiveSelf(); });
        RedecorPackVariant* cell = hidden != _packs.end() ? hidden->Get() : nullptr;
        if (!cell) {
            if (!prototype) return;
            cell = &Platform::Object::Instantiate(*prototype, prototype->GetTransform().Parent());
            _subscriptions.push_back(cell->OnSelected().Subscribe([this](RedecorPackVariant& selected) { OnPackSelected(selected); }));
            _packs.emplace_back(cell);
        }
        cell->GetGameObject().SetActive(true);
        MoveToEnd(cell->GetGameObject());
        // The second argument is true for a pack that does not suit the room; such a pack can
        // still be tapped, see OnPackSelected.
        cell->InitContent(type, !InventorySaveData::IsSuitableForRoomType(type, _options->roomType));
        cell->SetSelected(false);
    }
}

// Runs after both builders: they move their cells to the end as well, and this cell must come
// last.
void RedecorSelector::PlaceAddMore() {
    SetShown(_addMoreItems, _options->showAddMore);
    if (_options->showAddMore && _addMoreItems) MoveToEnd(_addMoreItems->GetGameObject());
}

// Up to 4 shown cells are centred; from 5 on the row is anchored at the left edge. 3 variants, 1
// pack and the add-more cell make 5, so that row starts from the left.
void RedecorSelector::Align() {
    auto* grid = _grid.Get();
    if (!grid) return;
    std::size_t shown = IsShown(_addMoreItems) ? 1 : 0;
    for (const auto& cell : _variants) shown += IsShown(cell) ? 1 : 0;
    for (const auto& cell : _packs) shown += IsShown(cell) ? 1 : 0;
    const Platform::Vector2 anchor{shown > 4 ? 0.0f : 0.5f, 0.5f};
    grid->SetPivot(anchor);
    grid->SetAnchors(anchor, anchor);
    grid->SetAnchoredPosition({});
    // Cells made, shown or moved while the panel is up change no layout by themselves: the row is
    // laid out again, so each cell is touched where it is drawn.
    Platform::LayoutRebuilder::MarkLayoutForRebuild(*grid);
}

// Refills the row without moving the panel. The selection returns to the placed object if it is
// listed, not to the last one tapped.
void RedecorSelector::Rebuild() {
    BuildVariants();
    BuildPacks();
    PlaceAddMore();
    Align();
}

// The ad button is handled apart because the list in the loop needs a single pointer type.
void RedecorSelector::SetInterractable(bool value) {
    for (auto* button : {_selectButton.Get(), _gemButton.Get(), _backButton.Get(), _addMoreButton.Get()})
        if (button) button->SetInteractable(value);
    if (auto* ad = _adButton.Get()) ad->SetInteractable(value);
    for (auto& cell : _variants)
        if (cell) cell->SetInterractable(value);
    for (auto& cell : _packs)
        if (cell) cell->SetInterractable(value);
}

// Keeps at most one confirm button up, and none for a null cell. Packs lose their selection too,
// so a variant and a pack are not marked together.
void RedecorSelector::SelectVariant(RedecorVariant* cell) {
    for (auto& other : _variants)
        if (other) other->SetSelected(other.Get() == cell);
    for (auto& pack : _packs)
        if (pack) pack->SetSelected(false);
    SetShown(_adButton, false);
    SetShown(_gemButton, false);
    SetShown(_selectButton, false);
    _selectedObject = nullptr;
    if (!cell) return;
    _selectedObject = cell->NullableRedecorLibraryObject();
    // Once the ad or gem use is recorded in the options, the same cell gets the plain select
    // button and is not paid for again.
    if (cell->IsAdVariant() && !_options->adVariantWasUsed) SetShown(_adButton, true);
    else if (cell->IsGemVariant() && !_options->gemVariantWasUsed) SetShown(_gemButton, true);
    else SetShown(_selectButton, true);
}

// A cell without an object is ignored, which leaves the earlier selection and preview in place.
void RedecorSelector::OnVariantSelected(RedecorVariant& cell) {
    const auto& object = cell.NullableRedecorLibraryObject();
    if (!object || !_options) return;
    if (_options->previewObjectCallback) _options->previewObjectCallback(object);
    SelectVariant(&cell);
    HintAfterTap(cell);
}

// Clearing the tutorial flag makes TutorialPending false, so no further variant hints start. The
// select callback runs before Hide, and therefore before the close callback.
void RedecorSelector::Confirm() {
    if (auto* layer = DecorLinks::GameLayer()) layer->HideAllTutorials();
    if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowSelector3Tutorial = false;
    if (_options->selectObjectCallback) _options->selectObjectCallback(_previouslySelectedObject, _selectedObject);
    Hide();
}

void RedecorSelector::OnSelectButton() {
    if (_options) Confirm();
}

void RedecorSelector::OnAdButton(bool success) {
    if (!success || !_options) return;
    // Set before Confirm, so the caller already sees the flag in its options when the select
    // callback runs.
    _options->adVariantWasUsed = true;
    Confirm();
}

// Reads the price again at the tap; if the settings block is missing, nothing is bought.
void RedecorSelector::OnGemButton() {
    if (!_options) return;
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return;
    ResourceValue price;
    try {
        price = hub->V4Settings().V4Price;
    } catch (const Platform::InvalidOperationException&) {
        return;
    }
    // The purchase may finish after the panel is gone, so the callback holds a reference it can
    // test instead of this.
    Platform::ObjectRef<RedecorSelector> self(this);
    IngamePurchasesHelper::TryPurchase(price.currency, price.value, _options->AnalyticsSource, _options->AnalyticsSource, [self] {
        if (!self || !self->_options) return;
        self->_options->gemVariantWasUsed = true;
        self->Confirm();
    });
}

// Selecting a pack drops the chosen variant and its confirm button. A suitable pack opens at once,
// any other only after a yes in the popup; a no leaves the pack marked.
void RedecorSelector::OnPackSelected(RedecorPackVariant& cell) {
    if (!_options) return;
    auto* layer = DecorLinks::GameLayer();
    if (layer) layer->HideAllTutorials();
    for (auto& other : _variants)
        if (other) other->SetSelected(false);
    for (auto& pack : _packs)
        if (pack) pack->SetSelected(pack.Get() == &cell);
    SetShown(_adButton, false);
    SetShown(_gemButton, false);
    SetShown(_selectButton, false);
    _selectedObject = nullptr;
    // Taken by value for the popup callback, since a pooled cell may show another type by the time
    // the answer comes.
    const auto type = cell.PackType();
    if (InventorySaveData::IsSuitableForRoomType(type, _options->roomType)) {
        OpenPackScreen(type);
        return;
    }
    if (!layer) return;
    Platform::ObjectRef<RedecorSelector> self(this);
    layer->ShowInvalidPackPopup(type, [self, type](bool openAnyway) {
        if (self && openAnyway) self->OpenPackScreen(type);
    });
}

// Needs _options to be set: OnPackSelected has tested it, and it is not reset to null afterwards.
void RedecorSelector::OpenPackScreen(InventoryPackType packType) {
    OpenInventoryPackPopup::Input input;
    input.ActiveStage = _options->stage;
    input.FurnitureMode = true;
    input.PackType = packType;
    input.RedecorCategoryType = _options->categoryType;
    input.AnalyticsSource = _options->AnalyticsSource;
    Platform::ObjectRef<RedecorSelector> self(this);
    input.ShouldUpdateInventory = [self] {
        if (!self || !self->_options) return;
        // Replaces the list in the shared options, so the caller sees the new furniture as well,
        // and the rebuild reads it from there.
        if (auto* library = RedecorLibrary::Instance()) self->_options->variants = library->GetFurnitureInventory(self->_options->categoryType);
        self->Rebuild();
    };
    OpenInventoryPackPopup::ShowIfNotShown(std::move(input), [self](const OpenInventoryPackPopup::Output&) {
        if (self && self->_grid) self->_grid->SetAnchoredPosition({});
    });
}

// The callback rebuilds the packs only; the variants and their selection stay. If neither a
// variant nor a pack is shown then, the panel hides, as the add-more cell alone does not count.
void RedecorSelector::OnAddMoreButton() {
    auto* layer = DecorLinks::GameLayer();
    if (!layer || !_options) return;
    auto* library = RedecorLibrary::Instance();
    const auto owned = library ? static_cast<std::int32_t>(library->GetFurnitureInventory(_options->categoryType).size()) : 0;
    Platform::ObjectRef<RedecorSelector> self(this);
    layer->OpenFurniturePacksStore(_options->roomType, owned, _options->AnalyticsSource, [self] {
        if (!self || !self->_options) return;
        self->BuildPacks();
        self->PlaceAddMore();
        self->Align();
        const bool anyCell = std::any_of(self->_variants.begin(), self->_variants.end(), [](const auto& cell) { return IsShown(cell); }) ||
                             std::any_of(self->_packs.begin(), self->_packs.end(), [](const auto& cell) { return IsShown(cell); });
        if (!anyCell) self->Hide();
    });
}

// Without a root, onEnd still runs, so showing and hiding complete their callbacks.
void RedecorSelector::MovePanel(float toY, std::function<void()> onEnd) {
    auto* root = Root();
    if (!root) {
        if (onEnd) onEnd();
        return;
    }
    // The delayed hint carries the same id, so starting a move also drops a hint that is still
    // waiting.
    Platform::Tweening::Tweens::Kill(this);
    ViewTweens::AnchorPosTo(*root, {root->AnchoredPosition().x, toY}, MoveDuration)
        .SetEase(Ease::InOutSine)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete(std::move(onEnd));
}

// Locks the controls for the way down and unlocks them at the end, because the panel is reused.
// The close callback runs while the panel is still active and the cells hold their content.
void RedecorSelector::Hide() {
    SetInterractable(false);
    auto* root = Root();
    MovePanel(root ? -root->SizeDelta().y : 0.0f, [this] {
        SetInterractable(true);
        if (_options && _options->closeCallback) _options->closeCallback();
        GetGameObject().SetActive(false);
        for (auto& cell : _variants)
            if (cell) cell->ClearContent();
    });
}

bool RedecorSelector::TutorialPending() const {
    auto* save = GameSaveData::Instance();
    return save && save->Tutorials().ShowSelector3Tutorial;
}

void RedecorSelector::ShowTapHint(Platform::Component& target) {
    auto* layer = DecorLinks::GameLayer();
    auto* rect = target.GetComponent<Platform::RectTransform>();
    if (layer && rect) layer->ShowTapHint(*rect, {0.0f, HintOffset});
}

// The pack tutorial has precedence and ends here even when no pack is shown; otherwise the first
// variant gets the hint.
void RedecorSelector::OnShown() {
    auto* layer = DecorLinks::GameLayer();
    if (!layer) return;
    if (_options->showForceTapOnPackTutorial) {
        auto first = std::find_if(_packs.begin(), _packs.end(), [](const auto& cell) { return IsShown(cell); });
        layer->HideAllTutorials();
        if (first != _packs.end()) ShowTapHint(**first);
        return;
    }
    if (!TutorialPending() || _variants.empty() || !IsShown(_variants[0])) return;
    layer->HideAllTutorials();
    ShowTapHint(*_variants[0]);
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(SelectVariantAnalyticsEventNames[0]);
}

// Leads the player through the first two variants. The minimum of 3 shown cells also keeps indexes
// 0 and 1 in range.
void RedecorSelector::HintAfterTap(const RedecorVariant& cell) {
    auto* layer = DecorLinks::GameLayer();
    const auto shown = std::count_if(_variants.begin(), _variants.end(), [](const auto& variant) { return IsShown(variant); });
    if (!layer || !TutorialPending() || _selectButtonTutorialShown || shown < 3) return;
    layer->HideAllTutorials();
    _lastSelectedVariantTime = Platform::FrameLoop::Instance().UnscaledTime();
    if (_variants[0].Get() == &cell) _variant0_WasSelected = true;
    if (_variants[1].Get() == &cell) _variant1_WasSelected = true;
    if (_nextVariantDelayedCall) _nextVariantDelayedCall->Kill();
    _nextVariantDelayedCall.reset();
    if (_variant0_WasSelected && _variant1_WasSelected) return;
    // A tap on cell 0 sends the hint to cell 1, and the other way round. A tap on the third cell
    // first also leads to cell 1.
    const std::size_t next = _variant1_WasSelected ? 0 : 1;
    Platform::ObjectRef<RedecorVariant> target(_variants[next].Get());
    _nextVariantDelayedCall = Platform::Tweening::Tweens::DelayedCall(NextHintDelay, [this, target, next] {
        _nextVariantDelayedCall.reset();
        if (!target) return;
        ShowTapHint(*target);
        Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(SelectVariantAnalyticsEventNames[next]);
    });
    _nextVariantDelayedCall->SetId(this);
}

// Moves the hint to the select button once cell 0 or 1 has been tapped and 5 seconds have passed:
// last tap at 20.0, hint at 25.0. A further tap restarts the wait.
void RedecorSelector::Update() {
    if (!TutorialPending() || _selectButtonTutorialShown || !(_variant0_WasSelected || _variant1_WasSelected)) return;
    const auto shown = std::count_if(_variants.begin(), _variants.end(), [](const auto& variant) { return IsShown(variant); });
    if (shown <= 2 || Platform::FrameLoop::Instance().UnscaledTime() - _lastSelectedVariantTime < SelectHintAfter) return;
    if (_nextVariantDelayedCall) _nextVariantDelayedCall->Kill();
    _nextVariantDelayedCall.reset();
    // Not reset later, so this hint comes once per selector, not once per opening.
    _selectButtonTutorialShown = true;
    if (auto* layer = DecorLinks::GameLayer()) layer->HideAllTutorials();
    if (auto* button = _selectButton.Get()) ShowTapHint(*button);
}

}  // namespace Game
