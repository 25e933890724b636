#pragma once
// The popup over the decoration catalogue that reviews a box: its items in a grid (a tap takes
// one out or puts it back), the counter, fill-the-box while not full, confirm and the extra-slots
// button (gift or plain) once full, and the bubble that offers extra slots on a run's first full
// popup. Items taken out go back to the inventory when the popup closes.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DecorationUIItem.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class DecorationUICatalogBox;

struct DecorationBoxPopupInput {
    DecorationUICatalogBox* CatalogBox = nullptr;
    bool ShowGiftForExtraDecor = true;
    bool AllowExtraItems = true;
    /// The room as "decor_extra_pressed" names it.
    std::string HouseId;
    std::string RoomId;
    std::string RoomStage;
    /// The decoration slot counts of the room's boxes already placed.
    std::vector<std::int32_t> Boxes;
};

struct DecorationBoxPopupOutput {
    bool AddBoxToLevel = false;
};

/// Loaded as the scene "DecorationBoxPopup". Main thread; the box outlives the popup.
class DecorationBoxPopup final
    : public Wendax::UIScreen<DecorationBoxPopup, DecorationBoxPopupInput, DecorationBoxPopupOutput> {
public:
    using Input = DecorationBoxPopupInput;
    using Output = DecorationBoxPopupOutput;
    static constexpr const char* SceneName = "DecorationBoxPopup";
    static constexpr const char* Placement = "box";

    /// What "decor_extra_pressed" reports of an enlargement by `extraSlots`: the box's number
    /// among the room's boxes, the slots added and every slot picked in the room with this box.
    struct ExtraDecorFigures {
        std::int32_t BoxNumber = 0;
        std::int32_t ExtraItems = 0;
        std::int32_t SelectedItems = 0;
        friend bool operator==(const ExtraDecorFigures&, const ExtraDecorFigures&) = default;
    };
    static ExtraDecorFigures FiguresOf(const std::vector<std::int32_t>& placedBoxes, std::int32_t boxSlots, std::int32_t extraSlots);
    /// Whether the extra-slots bubble may still show in this run.
    static bool& ShowExtraDecorTutorial();

    /// Counter and buttons from the cells still in the box.
    void UpdateBoxInfo();
    void OnCellClicked(DecorationUIItem& cell);
    void ConfirmBox();
    void AddExtraDecor();
    void InternalClose();
    const std::vector<Platform::ObjectRef<DecorationUIItem>>& Cells() const { return _cells; }
    const Output& Result() const { return _output; }

    Platform::ObjectRef<Wendax::UI::WenButton> _extraDecorButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _extraDecorButton2;
    Platform::ObjectRef<Wendax::UI::WenButton> _fillTheBoxButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _confirmButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _extraDecorTutorial;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _extraDecorTutorialText;
    Platform::ObjectRef<Platform::Text> _counter;
    Platform::ObjectRef<Platform::GridLayoutGroup> _itemsGrid;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _showAnimation;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _hideAnimation;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void Close(const Output& output) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

private:
    void BuildItems();
    void ShowTutorialIfNeeded();
    void HideTutorial();

    Input _input;
    Output _output;
    std::vector<Platform::ObjectRef<DecorationUIItem>> _cells;
    std::vector<Platform::Subscription> _subscriptions;
    bool _closing = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DecorationBoxPopup, "Game.DecorationBoxPopup")
