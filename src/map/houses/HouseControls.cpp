/*
 * Drives a house level's on-screen buttons and progress display, turning touches into events and
 * calls from outside into object states. A touch on a floor button passes from the element to the
 * selector, which highlights it and raises its index, and the panel passes that index on as
 * OnSelectFloor. Visibility goes through one flag per element, kept even where no scene object
 * stands behind it. Scene references may be empty, so each is tested before use. SetFloorsCount
 * belongs before Show and UpdateButtonsVisibility, because the highlight and the selector's
 * visibility depend on the count.
 */
#include "map/houses/HouseControls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "map/ui/MapHudWidgets.h"
#include "map/ui/MapPins.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game {

// --- the floor selector ---

std::unique_ptr<Platform::Component> HouseFloorElement::Clone() const {
    // The copy gets the scene references only. The click subscription and the active flag stay at
    // their defaults, as the subscription's handler is bound to this object and the copy makes its
    // own in Awake.
    auto copy = std::make_unique<HouseFloorElement>();
    copy->_button = _button;
    copy->_activeState = _activeState;
    copy->_inactiveState = _inactiveState;
    return copy;
}

void HouseFloorElement::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_activeState);
    remap.Remap(_inactiveState);
}

void HouseFloorElement::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { Tap(); });
}

// Exactly one of the two state objects is on after the call if both are set. This is the highlight
// alone and raises nothing.
void HouseFloorElement::SetActive(bool isActive) {
    _isActive = isActive;
    if (auto* active = _activeState.Get()) active->SetActive(isActive);
    if (auto* inactive = _inactiveState.Get()) inactive->SetActive(!isActive);
}

void HouseFloorElement::SetIsInteractable(bool isInteractable) {
    if (auto* button = _button.Get()) button->SetInteractable(isInteractable);
}

std::unique_ptr<Platform::Component> HouseFloorSelector::Clone() const {
    auto copy = std::make_unique<HouseFloorSelector>();
    copy->_elements = _elements;
    return copy;
}

void HouseFloorSelector::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& element : _elements) remap.Remap(element);
}

void HouseFloorSelector::Initialize(std::int32_t floorsCount) {
    // The count is stored before the loop because SelectFloor and SetActive check against it
    // later.
    _floorsCount = floorsCount;
    // Dropped before the loop subscribes again, so a repeated call leaves one subscription per
    // used element and a tap is not reported twice.
    _subscriptions.clear();
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        auto* element = _elements[i].Get();
        if (!element) continue;
        // With 5 elements and 3 floors, elements 0 to 2 are shown and subscribed, and 3 and 4 are
        // hidden without a subscription.
        const bool used = static_cast<std::int32_t>(i) < floorsCount;
        element->GetGameObject().SetActive(used);
        if (!used) continue;
        // Each used element starts unhighlighted, so a SelectFloor call has to follow before a
        // floor shows as chosen.
        element->SetActive(false);
        _subscriptions.push_back(element->Selected().Subscribe([this](HouseFloorElement& e) { OnElementSelected(e); }));
    }
}

// Until Initialize has run the count is 0, which keeps the object inactive whatever is asked.
void HouseFloorSelector::SetActive(bool isActive) { GetGameObject().SetActive(isActive && _floorsCount > 1); }

void HouseFloorSelector::SelectFloor(std::int32_t selectedFloorIdx) {
    // The floor count limits the index only once it is above 0; before that the number of elements
    // is the sole upper bound. With 5 elements and 3 floors, index 3 is refused.
    if (selectedFloorIdx < 0 || selectedFloorIdx >= static_cast<std::int32_t>(_elements.size()) ||
        (_floorsCount > 0 && selectedFloorIdx >= _floorsCount)) {
        Platform::Console::LogWarning("HouseFloorSelector: floor " + std::to_string(selectedFloorIdx) + " is past the selector's " +
                                      std::to_string(std::min<std::size_t>(_elements.size(), static_cast<std::size_t>(_floorsCount))) +
                                      " floor(s); ignored");
        return;
    }
    // The old highlight goes off before the new one comes on. When the same floor is selected
    // again, this order leaves it on. At the initial -1 there is nothing to switch off.
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<std::int32_t>(_elements.size()))
        if (auto* previous = _elements[static_cast<std::size_t>(_selectedIndex)].Get()) previous->SetActive(false);
    _selectedIndex = selectedFloorIdx;
    // FloorSelected is not raised here, so selecting from code moves the highlight without telling
    // the listeners; only a tap does that.
    if (auto* element = _elements[static_cast<std::size_t>(selectedFloorIdx)].Get()) element->SetActive(true);
}

void HouseFloorSelector::SetIsInteractable(bool isInteractable) {
    for (auto& element : _elements)
        if (element) element->SetIsInteractable(isInteractable);
}

void HouseFloorSelector::OnElementSelected(HouseFloorElement& element) {
    // The element does not know its own floor, so its index is found by comparing addresses.
    for (std::size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i].Get() == &element) {
            const auto index = static_cast<std::int32_t>(i);
            // Selecting comes before raising, so a listener that reads SelectedFloor already gets
            // the new index.
            SelectFloor(index);
            _floorSelected.Raise(index);
            return;
        }
}

// --- the panel ---

std::unique_ptr<Platform::Component> HouseControls::Clone() const {
    // Copies the scene references and the setup availability. Floor count, visibility flags,
    // progress and setup mode start at their defaults in the copy, and its click subscriptions
    // come from its own Awake.
    auto copy = std::make_unique<HouseControls>();
    copy->_buttons = _buttons;
    copy->_topButtonsContainer = _topButtonsContainer;
    copy->_mapButton = _mapButton;
    copy->_exteriorButton = _exteriorButton;
    copy->_internalWalls = _internalWalls;
    copy->_homeButton = _homeButton;
    copy->_floorSelector = _floorSelector;
    copy->_enterMoveMode = _enterMoveMode;
    copy->_confirmButton = _confirmButton;
    copy->_setupButton = _setupButton;
    copy->_setupButtonLockedIcon = _setupButtonLockedIcon;
    copy->_houseProgress = _houseProgress;
    copy->_finishRenovationButton = _finishRenovationButton;
    copy->_completeHouseButton = _completeHouseButton;
    copy->_completeHouseCheck = _completeHouseCheck;
    copy->_outfitVariants = _outfitVariants;
    copy->_outfitVariantButtons = _outfitVariantButtons;
    copy->_houseProgressFill = _houseProgressFill;
    copy->_houseProgressText = _houseProgressText;
    copy->_eventHouse = _eventHouse;
    copy->_eventHouseProgress = _eventHouseProgress;
    copy->_isSetupModeAvailable = _isSetupModeAvailable;
    return copy;
}

void HouseControls::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_buttons);
    remap.Remap(_topButtonsContainer);
    remap.Remap(_mapButton);
    remap.Remap(_exteriorButton);
    remap.Remap(_internalWalls);
    remap.Remap(_homeButton);
    remap.Remap(_floorSelector);
    remap.Remap(_enterMoveMode);
    remap.Remap(_confirmButton);
    remap.Remap(_setupButton);
    remap.Remap(_setupButtonLockedIcon);
    remap.Remap(_houseProgress);
    remap.Remap(_finishRenovationButton);
    remap.Remap(_completeHouseButton);
    remap.Remap(_completeHouseCheck);
    remap.Remap(_outfitVariants);
    // The outfit buttons are separate references in a vector, so each one is remapped by itself.
    for (auto& button : _outfitVariantButtons) remap.Remap(button);
    remap.Remap(_houseProgressFill);
    remap.Remap(_houseProgressText);
    remap.Remap(_eventHouse);
    remap.Remap(_eventHouseProgress);
}

void HouseControls::Awake() {
    _clicks.clear();
    const auto bind = [this](Wendax::UI::WenButton* button, auto action) {
        // A missing button is skipped, which leaves its event without a touch source but does not
        // stop the others from being bound.
        if (button) _clicks.push_back(button->OnClick().Subscribe(std::move(action)));
    };
    if (auto* selector = _floorSelector.Get())
        _clicks.push_back(selector->FloorSelected().Subscribe([this](std::int32_t i) { OnSelectFloor.Raise(i); }));
    bind(_exteriorButton.Get(), [this] { OnExteriorButton.Raise(); });
    bind(_mapButton.Get(), [this] { OnGoToMap.Raise(); });
    bind(_homeButton.Get(), [this] { OnGoToHome.Raise(); });
    bind(_internalWalls.Get(), [this] { OnInternalButton.Raise(); });
    bind(_finishRenovationButton.Get(), [this] { OnChooseHouseOutfit.Raise(); });
    bind(_completeHouseButton.Get(), [this] { OnCompleteHouse.Raise(); });
    bind(_setupButton.Get(), [this] { OnSetupModeButtonClick(); });
    bind(_confirmButton.Get(), [this] { OnConfirmClick.Raise(); });
    // The index is captured by value, so each handler keeps its own number: the third button
    // reports variant 2.
    for (std::size_t i = 0; i < _outfitVariantButtons.size(); ++i)
        bind(_outfitVariantButtons[i].Get(), [this, i] { ChooseOutfitVariant(static_cast<std::int32_t>(i)); });
    // SetProgress drives this image through its fill amount, so it is switched to the filled type
    // beforehand.
    if (auto* fill = _houseProgressFill.Get()) fill->SetImageType(Platform::ImageType::Filled);
}

Platform::GameObject* HouseControls::ElementObject(Element element) const {
    const auto of = [](const auto& ref) -> Platform::GameObject* { return ref ? &ref->GetGameObject() : nullptr; };
    switch (element) {
        case Element::Map: return of(_mapButton);
        case Element::Exterior: return of(_exteriorButton);
        case Element::InternalWalls: return of(_internalWalls);
        case Element::Home: return of(_homeButton);
        case Element::FloorSelector: return of(_floorSelector);
        // The progress element has two possible objects, and the event flag decides which one a
        // visibility change reaches.
        case Element::HouseProgress: return _isEventHouse ? _eventHouse.Get() : _houseProgress.Get();
        case Element::Setup: return of(_setupButton);
        case Element::TopButtons: return _topButtonsContainer.Get();
        case Element::OutfitVariants: return _outfitVariants.Get();
        case Element::FinishRenovation: return of(_finishRenovationButton);
        case Element::CompleteHouse: return of(_completeHouseButton);
        case Element::MoveMode: return of(_enterMoveMode);
        case Element::Confirm: return of(_confirmButton);
        // BundleOffers and ActiveEvents end up here: they have a visibility flag but no object in
        // this panel.
        default: return nullptr;
    }
}

void HouseControls::SetElementVisible(Element element, bool visible) {
    // The flag is recorded even without an object, so IsVisible answers for elements that
    // something else draws.
    _visible[static_cast<std::size_t>(element)] = visible;
    if (auto* object = ElementObject(element)) object->SetActive(visible);
}

std::vector<Wendax::UI::WenButton*> HouseControls::AllButtons() const {
    std::vector<Wendax::UI::WenButton*> buttons;
    // The finish, complete and outfit buttons are not in this list, so EnableButtons leaves them
    // as they are.
    for (const auto* ref : {&_mapButton, &_exteriorButton, &_internalWalls, &_homeButton, &_enterMoveMode, &_confirmButton, &_setupButton})
        if (auto* button = ref->Get()) buttons.push_back(button);
    return buttons;
}

void HouseControls::Show() {
    GetGameObject().SetActive(true);
    if (auto* selector = _floorSelector.Get()) selector->SelectFloor(0);
}

void HouseControls::SetFloorsCount(std::int32_t count) {
    // Initialize clears the highlight of the used elements, so calling this after Show would
    // remove the mark from floor 0.
    if (auto* selector = _floorSelector.Get()) selector->Initialize(count);
    _floorsCount = count;
}

void HouseControls::SelectFloor(std::int32_t selectedFloor) {
    if (auto* selector = _floorSelector.Get()) selector->SelectFloor(selectedFloor);
}

void HouseControls::SetButtonsVisible(bool visible) {
    // Switches one object as a whole and leaves the visibility flags untouched, so IsVisible does
    // not reflect this call.
    if (auto* buttons = _buttons.Get()) buttons->SetActive(visible);
}

void HouseControls::UpdateButtonsVisibility(bool insideRoom, bool isUserOffice) {
    // Inside a room only Home stays on. Outside, in a house with two floors that is not the
    // office, the map, exterior, walls, floor selector, progress, bundle and event elements are
    // on.
    SetElementVisible(Element::Map, !insideRoom);
    SetElementVisible(Element::Exterior, !insideRoom);
    SetElementVisible(Element::InternalWalls, !insideRoom);
    SetElementVisible(Element::FloorSelector, !insideRoom && _floorsCount > 1);
    SetElementVisible(Element::Home, insideRoom);
    SetElementVisible(Element::HouseProgress, !insideRoom && !isUserOffice);
    SetElementVisible(Element::Setup, isUserOffice && !insideRoom);
    SetElementVisible(Element::TopButtons, isUserOffice && !insideRoom);
    SetElementVisible(Element::BundleOffers, !insideRoom && !isUserOffice);
    SetElementVisible(Element::ActiveEvents, !insideRoom && !isUserOffice);
    for (auto element : {Element::OutfitVariants, Element::FinishRenovation, Element::CompleteHouse, Element::MoveMode, Element::Confirm})
        SetElementVisible(element, false);
}

void HouseControls::EnableButtons(bool value) {
    _buttonsEnabled = value;
    for (auto* button : AllButtons()) button->SetInteractable(value);
    if (auto* selector = _floorSelector.Get()) selector->SetIsInteractable(value);
}

void HouseControls::SetIsEventHouse(bool isEventHouse) {
    // Set before ElementObject is asked below, since that lookup picks the panel by this flag.
    _isEventHouse = isEventHouse;
    // One of the two panels stands for the house's progress; the other stays hidden.
    auto* hidden = isEventHouse ? _houseProgress.Get() : _eventHouse.Get();
    if (hidden) hidden->SetActive(false);
    // The new panel takes over the recorded visibility, so changing the kind of house inside a
    // room does not make the progress appear.
    if (auto* shown = ElementObject(Element::HouseProgress)) shown->SetActive(IsVisible(Element::HouseProgress));
}

void HouseControls::SetSetupButtonStatus(bool isLocked) {
    if (auto* icon = _setupButtonLockedIcon.Get()) icon->SetActive(isLocked);
    _isSetupModeAvailable = !isLocked;
}

void HouseControls::OnSetupModeButtonClick() {
    if (!_isSetupModeAvailable) {
        ShowMapHint(SetupLockedHintKey, 1.0f);
        return;
    }
    _setupMode = !_setupMode;
    // While setup mode is on, the internal-walls and exterior buttons cannot be pressed; leaving
    // the mode makes them interactable again.
    for (auto* button : {_internalWalls.Get(), _exteriorButton.Get()})
        if (button) button->SetInteractable(!_setupMode);
    // Raised last, so listeners find SetupMode and both buttons already changed.
    OnSetupModeChanged.Raise(_setupMode);
}

void HouseControls::SetProgress(float progress, std::int32_t roomsCount) {
    _progress = progress;
    _progressRooms = roomsCount;
    // Only the bar and the text use the limited value; Progress and the event view get the raw
    // one. For 1.2 the text reads 100% while Progress returns 1.2.
    const float shown = std::clamp(progress, 0.0f, 1.0f);
    if (auto* fill = _houseProgressFill.Get()) fill->SetFillAmount(shown);
    // Rounded down, so an unfinished house does not read as complete: 0.999 gives 99%.
    if (auto* text = _houseProgressText.Get()) text->SetText(std::to_string(static_cast<int>(std::floor(shown * 100.0f))) + "%");
    // Updated whether or not the event panel is showing, so SetIsEventHouse can swap panels
    // without the progress being set again.
    if (auto* events = _eventHouseProgress.Get()) events->SetProgress(progress, roomsCount);
}

void HouseControls::UpdateCompleteHouseButton(bool auctionEnabled) {
    // Only the key is stored here; whoever draws the label reads it through CompleteHouseLabelKey.
    _completeHouseLabelKey = auctionEnabled ? AuctionLabelKey : RewardLabelKey;
    if (auto* check = _completeHouseCheck.Get()) check->SetActive(true);
}

void HouseControls::ShowOutfitVariants(const std::vector<Platform::GameObject*>& variants) {
    SetElementVisible(Element::FinishRenovation, false);
    SetElementVisible(Element::CompleteHouse, true);
    _variantsCount = variants.size();
    // Only the number of variants matters here. With 4 buttons and 3 variants the last button is
    // hidden; variants beyond the buttons count in OutfitVariantsCount but get no button.
    for (std::size_t i = 0; i < _outfitVariantButtons.size(); ++i)
        if (auto* button = _outfitVariantButtons[i].Get()) button->GetGameObject().SetActive(i < variants.size());
    SetElementVisible(Element::OutfitVariants, true);
}

void HouseControls::HideOutfitVariants() {
    // The finish button stays hidden too, so a caller that wants it back calls
    // ShowFinishRenovationButton.
    SetElementVisible(Element::FinishRenovation, false);
    SetElementVisible(Element::CompleteHouse, false);
    SetElementVisible(Element::OutfitVariants, false);
}

}  // namespace Game
