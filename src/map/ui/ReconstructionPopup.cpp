/*
 * Fills a panel with one cell per entry of an object's price, compares each entry with what the
 * save holds, and starts the reconstruction on request. Initialize must come first, since it
 * stores the object id and controller that RebuildCells and TryRenovate read; Show and Hide then
 * only switch visibility through _isActive. Cells recompute their shortage from the save when the
 * tools popup or the recycling screen reports back. Callbacks given to buttons, popups and
 * animations hold an ObjectRef, so one that fires after its owner is gone does nothing.
 */
#include "map/ui/ReconstructionPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "decor/DecorLinks.h"
#include "economy/Descriptors.h"
#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "map/InputsHelper.h"
#include "map/MapObjectsController.h"
#include "map/NotEnoughToolsPopup.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/ProductsSettings.h"

namespace Game {

namespace {

constexpr float HintSeconds = 1.0f;
constexpr float CounterSeconds = 1.5f;
// Used both for the tutorial hand and for the delayed call that enables UI input, so a change
// moves both.
constexpr float TutorialDelay = 0.1f;

// Without a save this reads as 0, so any positive price other than gems then shows as a shortage.
std::int32_t Owned(Currency currency) {
    auto* save = GameSaveData::Instance();
    return save ? save->GetCurrency(currency) : 0;
}

void ShowHint(const std::string& key) {
    Platform::Console::Log("ReconstructionPopup: hint " + key);
    if (auto* layer = DecorLinks::GameLayer()) layer->ShowHint(key, HintSeconds);
}

void SetShown(const Platform::ObjectRef<Platform::RectTransform>& rect, bool shown) {
    if (auto* r = rect.Get()) r->GetGameObject().SetActive(shown);
}

// Null buttons are skipped, so a panel lacking one still wires the rest. The caller must keep the
// returned subscriptions for as long as the clicks should work.
std::vector<Platform::Subscription> Wire(std::initializer_list<std::pair<Wendax::UI::WenButton*, std::function<void()>>> buttons) {
    std::vector<Platform::Subscription> clicks;
    for (const auto& [button, action] : buttons)
        if (button) clicks.push_back(button->OnClick().Subscribe(action));
    return clicks;
}

}  // namespace

// --- the cell

std::string RenovationResourceCell::HexRgb(const Platform::Color& color) {
    // Clamped before scaling, so a channel outside 0 to 1 still prints as two digits. For example
    // 0.5 gives 127.5, which rounds to 128 and prints as 80.
    const auto channel = [](float value) { return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

// The copy constructor leaves _buyClick out, so a cell made from the template subscribes to its
// own button here.
void RenovationResourceCell::Awake() {
    Platform::ObjectRef<RenovationResourceCell> self(this);
    if (auto* button = _notEnoughButton.Get())
        _buyClick = button->OnClick().Subscribe([self] {
            if (self) self->PurchaseResources();
        });
}

// A copied cell starts with the template's references; this turns them to the copy's own parts. A
// new reference field has to be added here and in the copy constructor.
void RenovationResourceCell::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_icon);
    remap.Remap(_counter);
    remap.Remap(_enoughResourcesContainer);
    remap.Remap(_notEnoughResourcesContainer);
    remap.Remap(_notEnoughButton);
}

void RenovationResourceCell::Initialize(Currency resourceType, std::int32_t value) {
    _resourceType = resourceType;
    _targetValue = value;
    const auto* library = ResourcesLibrary::Instance();
    const auto* descriptor = library ? library->GetResourceDescriptor(resourceType, ResourcePackType::Pack0) : nullptr;
    // If the library, the descriptor or the image is absent, the template's sprite stays and the
    // counter is still filled in.
    if (auto* icon = _icon.Get(); icon && descriptor) {
        icon->SetSprite(NamedSprite(descriptor->smallIcon));
        icon->SetPreserveAspect(true);
    }
    UpdateState();
}

// With 3 owned of 5, the 3 is coloured, the not-enough container shows and the shortage is 2. With
// 7 owned the text is a plain 7/5 and the shortage is 0.
void RenovationResourceCell::UpdateState() {
    const auto owned = Owned(_resourceType);
    // The panel raises gems to their entry, so a gem cell offers nothing to buy.
    const bool enough = owned >= _targetValue || _resourceType == Currency::Gems;
    if (auto* counter = _counter.Get())
        counter->SetText(enough ? std::to_string(owned) + "/" + std::to_string(_targetValue)
                                : "<color=#" + HexRgb(_notEnoughColor) + ">" + std::to_string(owned) + "</color>/" +
                                      std::to_string(_targetValue));
    SetShown(_enoughResourcesContainer, enough);
    SetShown(_notEnoughResourcesContainer, !enough);
    _notEnoughResourcesCount = enough ? 0 : _targetValue - owned;
}

void RenovationResourceCell::PurchaseResources() {
    auto* model = MapObjectsController::Current();
    // A covered cell, gems included, has a shortage of 0, so a click on it opens nothing.
    if (!model || _notEnoughResourcesCount <= 0) return;
    NotEnoughToolsPopup::Input input;
    input.ToolType = _resourceType;
    input.Count = _notEnoughResourcesCount;
    input.TargetValue = _targetValue;
    // The price is asked for the missing count only: for 3 owned of 5, that is the price of 2.
    input.Price = model->GetResourcePrice(_resourceType, _notEnoughResourcesCount);
    Platform::ObjectRef<RenovationResourceCell> self(this);
    NotEnoughToolsPopup::Open(input, [self] {
        if (self) self->UpdateState();
    });
}

// --- the panel

void ReconstructionPopup::Awake() {
    Platform::ObjectRef<ReconstructionPopup> self(this);
    const auto hide = [self] {
        if (self) self->Hide();
    };
    _clicks = Wire({{_touchBlocker.Get(), hide},
                    {_closeButton.Get(), hide},
                    {_renovateButton.Get(), [self] {
                         if (self) self->TryRenovate();
                     }},
                    {_recyclingButton.Get(), [self] {
                         if (self) self->OpenRecyclingScreen();
                     }}});
}

// Ends the click subscriptions and cancels the delayed call that ShowRenovateTutorial tagged with
// this panel.
void ReconstructionPopup::OnDestroy() {
    _clicks.clear();
    Platform::Tweening::Tweens::Kill(this);
}

// Only ever raises: for an entry of 50, a balance of 30 becomes 50 and a balance of 80 is left
// alone.
void ReconstructionPopup::TopUpGems(std::int32_t amount) {
    auto* save = GameSaveData::Instance();
    if (!save || save->GetGems() >= amount) return;
    save->SetGems(amount, GemsPlacement);
    if (auto* hud = GameHudManager::Instance()) {
        hud->SetCurrency(Currency::Gems, amount, CounterSeconds);
        hud->SetCurrencyVisibility(Currency::Gems, true);
    }
}

void ReconstructionPopup::Initialize(const std::string& objectId, MapObjectsController& objectsController) {
    _objectId = objectId;
    // Kept as a plain pointer, so the controller must outlive the panel's use of it.
    _objectsController = &objectsController;
    RebuildCells();
    _viewAnimation = GetGameObject().GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    if (auto* animation = _viewAnimation.Get()) animation->Prepare();
}

void ReconstructionPopup::RebuildCells() {
    // The old cells go first, so a second Initialize for another object does not stack its cells
    // on top of them.
    for (auto& cell : _cells)
        if (auto* c = cell.Get()) Platform::Object::Destroy(&c->GetGameObject());
    _cells.clear();
    const auto* price = _objectsController ? _objectsController->GetObjectPriceDescriptor(_objectId) : nullptr;
    auto* root = _cellsRoot.Get();
    auto* cellTemplate = _cellTemplate.Get();
    // Tested after the clearing, so an object without a price ends with an empty list, not the
    // previous object's cells.
    if (!price) return;
    for (const auto& entry : price->price) {
        // Done before the cell is initialized, so the gem cell reads the raised balance, and
        // before the template check, so it happens even when no cell can be built.
        if (entry.currency == Currency::Gems) TopUpGems(entry.value);
        if (!root || !cellTemplate) continue;
        auto& cell = Platform::Object::Instantiate(*cellTemplate, &root->GetTransform());
        cell.GetGameObject().SetActive(true);
        cell.Initialize(entry.currency, entry.value);
        _cells.emplace_back(&cell);
    }
}

void ReconstructionPopup::Show() {
    if (_isActive) return;
    _isActive = true;
    GetGameObject().SetActive(true);
    if (auto* animation = _viewAnimation.Get()) animation->AnimateIn(0, {});
}

void ReconstructionPopup::Hide() {
    if (!_isActive) return;
    // Cleared before the animation ends, so IsActive is false at once and a Show during the
    // fade-out is accepted.
    _isActive = false;
    auto* animation = _viewAnimation.Get();
    if (!animation) {
        GetGameObject().SetActive(false);
        return;
    }
    Platform::ObjectRef<ReconstructionPopup> self(this);
    animation->AnimateOut(0, [self] {
        // A panel shown again during the animation has _isActive set, and this late callback must
        // not switch it off.
        if (self && !self->_isActive) self->GetGameObject().SetActive(false);
    });
}

void ReconstructionPopup::TryRenovate() {
    if (!_objectsController) return;
    // A tool bought meanwhile may have been paid in gems: with every other entry covered, the
    // gems are raised to their entry again, as on opening.
    if (const auto* price = _objectsController->GetObjectPriceDescriptor(_objectId)) {
        // For a price of 5 tools and 50 gems, a player with 5 tools and 20 gems is raised to 50;
        // with 4 tools the gems stay at 20. A price in gems alone counts as covered.
        const bool othersCovered = std::all_of(price->price.begin(), price->price.end(), [](const ResourceValue& entry) {
            return entry.currency == Currency::Gems || Owned(entry.currency) >= entry.value;
        });
        if (othersCovered)
            for (const auto& entry : price->price)
                if (entry.currency == Currency::Gems) TopUpGems(entry.value);
    }
    const bool tutorial = static_cast<bool>(_renovateTutorialCallback);
    // On failure the panel stays open and the tutorial callback stays stored, so a later attempt
    // can still run it.
    if (!_objectsController->TryReconstructObject(_objectId, false, !tutorial)) {
        ShowHint(NotEnoughResourcesKey);
        return;
    }
    Platform::Console::Log("ReconstructionPopup: " + _objectId + " reconstruction started");
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one.
    if (auto callback = std::exchange(_renovateTutorialCallback, {})) callback();
    Hide();
}

void ReconstructionPopup::OpenRecyclingScreen() {
    auto* recycling = EconomyLinks::Recycling();
    if (!recycling || !recycling->IsRecyclingAvailable()) {
        ShowHint(NotAvailableYetKey);
        return;
    }
    Platform::ObjectRef<ReconstructionPopup> self(this);
    recycling->OpenRecyclingScreen([self] {
        if (!self) return;
        // Recycling may have changed what the player holds, so each cell reads the save again.
        for (auto& cell : self->_cells)
            if (auto* c = cell.Get()) c->UpdateState();
    });
}

void ReconstructionPopup::ShowRenovateTutorial(std::function<void()> callback) {
    auto* tutorials = GameFlowLinks::Tutorials();
    auto* button = _renovateButton.Get();
    if (tutorials && button) {
        tutorials->ShowShadeOver(&button->GetTransform(), {});
        tutorials->ShowClickHandAtUiObject(&button->GetTransform(), {0, 0, 0}, TutorialDelay);
    }
    Platform::Tweening::Tweens::DelayedCall(TutorialDelay, [] { InputsHelper::SetInputsEnabled(InputType::UI, true); }).SetId(this);
    // The wrapper is never empty, even around an empty callback, and that is how TryRenovate
    // recognises the tutorial. It turns UI input off and hides the tutorial before the caller's
    // callback runs, so the callback decides what follows.
    _renovateTutorialCallback = [callback = std::move(callback)] {
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
        if (callback) callback();
    };
}

}  // namespace Game
