#pragma once
// The decoration catalogue a house room opens to fill one decoration box: the room type's
// decoration view beside the box (a plain and an extra panel with counters and progress), the
// tutorial text of a run's first opening, picks that fly into the box and leave the inventory,
// the box popup once it is full, and the hand that points at the first cell while the save's
// tutorial flag is set. A box left unconfirmed gives every slot back at its former place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogViews.h"
#include "catalogue/DecorationUICatalogBox.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/UnpackingSettings.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class DecorationUIItem;

struct DecorationCatalogScreenInput {
    Game::RoomType RoomType = Game::RoomType::Unknown;
    std::int32_t BoxCapacity = DecorationUICatalogBox::DefaultCapacity;
    /// The level canvas's sorting order.
    std::int32_t SortingOrder = 0;
    std::function<void()> OnClose;
    std::function<void(DecorationUICatalogBox&)> OnBoxSelected;
    bool ShowGiftForExtraDecor = true;
    bool AllowExtraItems = true;
    /// The room as analytics names it: its location for "decor_catalog", its chunk state, the
    /// house and room ids and its stage name.
    std::string Location;
    std::int32_t ChunkState = 0;
    std::string HouseId;
    std::string RoomId;
    std::string RoomStage;
    /// The decoration slot counts of the room's boxes already placed.
    std::vector<std::int32_t> Boxes;
};

struct DecorationCatalogScreenOutput {};

/// Loaded as the scene "DecorationCatalogScreen". Main thread.
class DecorationCatalogScreen final
    : public Wendax::UIScreen<DecorationCatalogScreen, DecorationCatalogScreenInput, DecorationCatalogScreenOutput> {
public:
    using Input = DecorationCatalogScreenInput;
    using Output = DecorationCatalogScreenOutput;
    static constexpr const char* SceneName = "DecorationCatalogScreen";
    static constexpr const char* AnalyticsSuffix = "decor_catalog";
    static constexpr std::int32_t ItemsToPutInBoxToHideTutorial = 3;
    /// Seconds before the hand points again after the first pick and after later ones.
    static constexpr double FirstPickTutorialDelay = 0.5;
    static constexpr double NextPickTutorialDelay = 3.0;

    /// Shows the screen. A scene that does not load or fit is logged and `OnClose` runs; the room
    /// keeps its boxes.
    static void Open(Input input);
    /// Closes the open screen, if any (the level ends under it); its box goes back.
    static void ForceClose();

    /// `count` draws from the room type's decoration categories without magnets and floor
    /// decorations (every category when the room type has none); empty without an item library.
    static SlotList RandomRoomSlots(RoomType roomType, std::int32_t count);
    /// Whether the tutorial text shows at the next opening (once per run).
    static bool& ShowTutorialTextOnScreenStart();

    /// The box's counters, panels, buttons and progress.
    void UpdateBoxInfo();
    /// A decoration cell of the view tapped.
    void OnItemClicked(DecorationUIItem& cell);
    void Fill();
    void Confirm();
    void Hide();
    void EnableTutorial(bool value);
    void ShowClickOnItemTutorialIfNeeded();
    void ShowTutorialText();
    void HideTutorialTextIfNeeded(bool force);
    bool TutorialTextShown() const;
    double NextTutorialTime() const { return _nextTutorialTime; }
    DecorationUICatalogBox* CurrentBox() const { return _currentBox.get(); }
    const Input& Parameters() const { return _input; }

    Platform::ObjectRef<CatalogView_Decor> _catalogView;
    Platform::ObjectRef<Wendax::UI::WenButton> _backButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _fillTheBoxButton;
    Platform::ObjectRef<Platform::Text> _fillTheBoxCount;
    Platform::ObjectRef<Wendax::UI::WenButton> _confirmButton;
    Platform::ObjectRef<Platform::GameObject> _blurBg;
    Platform::ObjectRef<Platform::GameObject> _blurBgExtra;
    Platform::ObjectRef<Platform::GameObject> _boxInfo;
    Platform::ObjectRef<Platform::GameObject> _boxInfoExtra;
    Platform::ObjectRef<Platform::Text> _boxItemsCount;
    Platform::ObjectRef<Platform::Text> _boxItemsExtraCount;
    Platform::ObjectRef<Platform::Image> _boxProgress;
    Platform::ObjectRef<Platform::Image> _boxProgressExtra;
    Platform::ObjectRef<Platform::GameObject> _giftIcon;
    Platform::ObjectRef<Platform::GameObject> _checkIcon;
    Platform::ObjectRef<Platform::GameObject> _tutorialText;
    Platform::ObjectRef<Platform::GameObject> _box;
    Platform::ObjectRef<Platform::GameObject> _boxReady;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void Update() override;
    void OnDestroy() override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

private:
    void InitCatalog();
    void InternalClose();
    void PlacePanels(bool onTop);
    void OpenBoxPopup();
    void OnPickLanded(Platform::ObjectRef<DecorationUIItem> cell, Platform::ObjectRef<Platform::GameObject> icon, bool full,
                      bool packsTutorial);
    void Shake();
    Platform::GameObject& FlyingIcon(DecorationUIItem& cell);
    static void Bounce(Platform::GameObject* object);

    Input _input;
    std::unique_ptr<DecorationUICatalogBox> _currentBox;
    bool _enableTutorial = true;
    double _nextTutorialTime = 0;
    std::int32_t _itemsToPutInBoxToHideTutorial = ItemsToPutInBoxToHideTutorial;
    bool _closing = false;
    std::vector<Platform::Subscription> _subscriptions;
    /// The icons flying into the box, whose tweens go with the screen.
    std::vector<Platform::ObjectRef<Platform::GameObject>> _flying;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DecorationCatalogScreen, "Game.DecorationCatalogScreen")
