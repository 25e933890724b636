#pragma once
// The heads-up panel of a house level: map, exterior, internal-walls and home buttons, the floor
// selector, setup mode, the house progress, the finish-renovation and complete-house buttons and
// the outfit chooser. It raises an event per button and leaves every decision to the house stage.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/ui/MapHudWidgets.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/WenButton.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Game {

/// One floor's button of the selector; main thread.
class HouseFloorElement : public Platform::Component {
public:
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::GameObject> _activeState;
    Platform::ObjectRef<Platform::GameObject> _inactiveState;

    Platform::Event<HouseFloorElement&>& Selected() { return _selected; }
    /// The active-state object shown when active, the inactive one otherwise.
    void SetActive(bool isActive);
    bool IsActiveState() const { return _isActive; }
    void SetIsInteractable(bool isInteractable);
    /// A tap on its button.
    void Tap() { _selected.Raise(*this); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    Platform::Event<HouseFloorElement&> _selected;
    Platform::Subscription _click;
    bool _isActive = false;
};

/// The floor buttons, floor 0 first; main thread.
class HouseFloorSelector : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<HouseFloorElement>> _elements;

    Platform::Event<std::int32_t>& FloorSelected() { return _floorSelected; }
    /// Elements below the count are shown inactive and listened to; the others hidden.
    void Initialize(std::int32_t floorsCount);
    /// Active only when asked and there is more than one floor.
    void SetActive(bool isActive);
    /// Out of range: logged and ignored.
    void SelectFloor(std::int32_t selectedFloorIdx);
    void SetIsInteractable(bool isInteractable);
    std::int32_t FloorsCount() const { return _floorsCount; }
    std::int32_t SelectedFloor() const { return _selectedIndex; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void OnElementSelected(HouseFloorElement& element);

    Platform::Event<std::int32_t> _floorSelected;
    std::vector<Platform::Subscription> _subscriptions;
    std::int32_t _floorsCount = 0;
    std::int32_t _selectedIndex = -1;
};

/// Scene component of the level HUD; main thread.
class HouseControls : public Platform::Component {
public:
    static constexpr const char* AuctionLabelKey = "put_up_on_auction_key";
    static constexpr const char* RewardLabelKey = "finish_get_reward_key";
    static constexpr const char* SetupLockedHintKey = "after_first_house_key";

    /// The panel's elements whose visibility the views switch.
    enum class Element : std::size_t {
        Map, Exterior, InternalWalls, Home, FloorSelector, HouseProgress, Setup, TopButtons, BundleOffers,
        ActiveEvents, OutfitVariants, FinishRenovation, CompleteHouse, MoveMode, Confirm, Count
    };

    // Scene references (each optional).
    Platform::ObjectRef<Platform::GameObject> _buttons;
    Platform::ObjectRef<Platform::GameObject> _topButtonsContainer;
    Platform::ObjectRef<Wendax::UI::WenButton> _mapButton, _exteriorButton, _internalWalls, _homeButton;
    Platform::ObjectRef<HouseFloorSelector> _floorSelector;
    Platform::ObjectRef<Wendax::UI::WenButton> _enterMoveMode, _confirmButton, _setupButton;
    Platform::ObjectRef<Platform::GameObject> _setupButtonLockedIcon;
    Platform::ObjectRef<Platform::GameObject> _houseProgress;
    Platform::ObjectRef<Wendax::UI::WenButton> _finishRenovationButton, _completeHouseButton;
    Platform::ObjectRef<Platform::GameObject> _completeHouseCheck;
    Platform::ObjectRef<Platform::GameObject> _outfitVariants;
    /// One per outfit, in order: a touch chooses that outfit.
    std::vector<Platform::ObjectRef<Wendax::UI::WenButton>> _outfitVariantButtons;
    /// The house progress as a fill and as a percentage.
    Platform::ObjectRef<Platform::Image> _houseProgressFill;
    Platform::ObjectRef<Platform::Text> _houseProgressText;
    /// An event house's panel (its countdown and progress), shown in place of `_houseProgress`,
    /// and the progress view in it that the house's progress drives.
    Platform::ObjectRef<Platform::GameObject> _eventHouse;
    Platform::ObjectRef<HouseProgressBase> _eventHouseProgress;
    bool _isSetupModeAvailable = true;

    Platform::Event<std::int32_t> OnSelectFloor;
    Platform::Event<> OnGoToMap, OnExteriorButton, OnInternalButton, OnGoToHome, OnChooseHouseOutfit, OnCompleteHouse, OnConfirmClick;
    Platform::Event<bool> OnSetupModeChanged;
    Platform::Event<std::int32_t> OnChooseOutfitVariant;

    bool SetupMode() const { return _setupMode; }
    bool IsVisible(Element element) const { return _visible[static_cast<std::size_t>(element)]; }
    /// The complete-house button's label key (empty until the first outfit choice).
    const std::string& CompleteHouseLabelKey() const { return _completeHouseLabelKey; }
    float Progress() const { return _progress; }
    std::int32_t ProgressRoomsCount() const { return _progressRooms; }
    bool ButtonsEnabled() const { return _buttonsEnabled; }
    std::size_t OutfitVariantsCount() const { return _variantsCount; }

    /// Activates the panel and selects floor 0.
    void Show();
    void SetFloorsCount(std::int32_t count);
    void SelectFloor(std::int32_t selectedFloor);
    void SetButtonsVisible(bool visible);
    /// Which buttons the view shows; the chooser, finish, complete, move and confirm hide.
    void UpdateButtonsVisibility(bool insideRoom, bool isUserOffice);
    void EnableButtons(bool value);
    /// The house is a running event's: its progress shows in the event's panel.
    void SetIsEventHouse(bool isEventHouse);
    bool IsEventHouse() const { return _isEventHouse; }
    void SetSetupButtonStatus(bool isLocked);
    /// Locked: the hint only. Else the mode flips and OnSetupModeChanged is raised.
    void OnSetupModeButtonClick();
    void EmulateBackButtonClick() { OnGoToHome.Raise(); }
    void EmulateToggleSetupModeClick() { OnSetupModeButtonClick(); }
    void SetProgress(float progress, std::int32_t roomsCount);
    void SetProgressImmediate(float progress, std::int32_t roomsCount) { SetProgress(progress, roomsCount); }
    void ShowFinishRenovationButton(bool visible) { SetElementVisible(Element::FinishRenovation, visible); }
    void ShowCompleteHouseButton(bool visible) { SetElementVisible(Element::CompleteHouse, visible); }
    /// The label becomes the auction's or the reward's and the check mark shows.
    void UpdateCompleteHouseButton(bool auctionEnabled);
    void ShowOutfitVariants(const std::vector<Platform::GameObject*>& variants);
    void HideOutfitVariants();
    /// The variant chooser's selection (an index into the variants shown); a touch on the n-th
    /// variant button makes it.
    void ChooseOutfitVariant(std::int32_t index) { OnChooseOutfitVariant.Raise(index); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    void SetElementVisible(Element element, bool visible);
    Platform::GameObject* ElementObject(Element element) const;
    std::vector<Wendax::UI::WenButton*> AllButtons() const;

    bool _setupMode = false;
    bool _isEventHouse = false;
    std::int32_t _floorsCount = 0;
    bool _buttonsEnabled = true;
    bool _visible[static_cast<std::size_t>(Element::Count)] = {};
    std::string _completeHouseLabelKey;
    float _progress = 0.0f;
    std::int32_t _progressRooms = 0;
    std::size_t _variantsCount = 0;
    std::vector<Platform::Subscription> _clicks;
};

}  // namespace Game
