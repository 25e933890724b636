/*
 * Lets the player review a catalogue box before it is placed. Each slot gets a cell copied from
 * the grid's template; a tap only marks its cell, and the counter and buttons are worked out again
 * from the marks. The buttons and the back key leave through InternalClose and Close, where the
 * box loses its marked slots and _output carries the answer. Extra slots are the exception: they
 * raise the box's capacity before the popup closes.
 */
#include "catalogue/DecorationBoxPopup.h"

#include <string>

#include "catalogue/DecorationUICatalogBox.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSettings.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;

// The bubble's text and the capacity increase both take their number from here, so the offer
// matches what is added.
std::int32_t ExtraBoxSlots() {
    const auto* settings = GameSettings::NullableInstance();
    return settings ? settings->HouseDecorationSettings().DecorationExtraBoxSlots() : 10;
}

template <class T>
void SetShown(const Platform::ObjectRef<T>& ref, bool shown) {
    if (auto* component = ref.Get()) component->GetGameObject().SetActive(shown);
}

}  // namespace

DecorationBoxPopup::ExtraDecorFigures DecorationBoxPopup::FiguresOf(const std::vector<std::int32_t>& placedBoxes, std::int32_t boxSlots,
                                                                   std::int32_t extraSlots) {
    // With placed boxes of 8 and 10 slots, 6 slots in this box and 10 extra, the figures are box
    // number 3, 10 extra items and 6 + 8 + 10 = 24 selected. The extra slots are not counted as
    // selected.
    ExtraDecorFigures figures{static_cast<std::int32_t>(placedBoxes.size()) + 1, extraSlots, boxSlots};
    for (auto slots : placedBoxes) figures.SelectedItems += slots;
    return figures;
}

bool& DecorationBoxPopup::ShowExtraDecorTutorial() {
    // One flag for the whole process, handed out by reference so that a popup can clear it for
    // those that follow.
    static bool show = true;
    return show;
}

void DecorationBoxPopup::Awake() {
    UIScreen::Awake();
    // Both buttons close with AddBoxToLevel still false; ConfirmBox is what sets it.
    for (auto* button : {_closeButton.Get(), _fillTheBoxButton.Get()})
        if (button) _subscriptions.push_back(button->OnClick().Subscribe([this] { InternalClose(); }));
    if (auto* bubble = _extraDecorTutorial.Get()) _subscriptions.push_back(bubble->OnClick().Subscribe([this] { HideTutorial(); }));
    for (auto* button : {_extraDecorButton.Get(), _extraDecorButton2.Get()})
        if (button) _subscriptions.push_back(button->OnClick().Subscribe([this] { AddExtraDecor(); }));
    if (auto* confirm = _confirmButton.Get()) _subscriptions.push_back(confirm->OnClick().Subscribe([this] { ConfirmBox(); }));
}

void DecorationBoxPopup::OnLoaded(const Input& input) {
    _input = input;
    // Starts from an empty answer, so nothing from an earlier load is returned.
    _output = {};
    if (auto* canvas = GetCanvas()) {
        canvas->SetPlaneDistance(500.0f);
        canvas->SetSortingOrder(10);
    }
    BuildItems();
    UIScreen::OnLoaded(input);
    if (auto* show = _showAnimation.Get()) {
        show->Prepare();
        show->AnimateIn(0.0f, {});
    }
    ShowTutorialIfNeeded();
}

void DecorationBoxPopup::BuildItems() {
    auto* grid = _itemsGrid.Get();
    auto* box = _input.CatalogBox;
    if (!grid || !box) return;
    auto& gridObject = grid->GetGameObject();
    auto* templateCell = gridObject.ChildCount() > 0 ? gridObject.GetChild(0).GetComponent<DecorationUIItem>() : nullptr;
    if (!templateCell) {
        Platform::Console::LogError(std::string(SceneName) + ": the item grid has no cell template.");
        return;
    }
    // The first child serves only as a pattern. It is hidden before copying, and each copy is
    // shown after its Init.
    templateCell->GetGameObject().SetActive(false);
    auto* canvas = GetCanvas();
    const int sorting = canvas ? canvas->SortingOrder() : 0;
    for (const auto& slot : box->Slots()) {
        auto& copy = Platform::Object::Instantiate(templateCell->GetGameObject(), &gridObject.GetTransform());
        auto* cell = copy.GetComponent<DecorationUIItem>();
        if (!cell) continue;
        _subscriptions.push_back(cell->OnSelected().Subscribe([this](DecorationUIItem& chosen) { OnCellClicked(chosen); }));
        cell->Init(slot, sorting, false);
        cell->SetShowTierBg(false);
        cell->StartLoadingIfNeeded();
        copy.SetActive(true);
        _cells.emplace_back(cell);
    }
    if (auto* rect = gridObject.GetComponent<Platform::RectTransform>()) {
        // The cells were added just now, so the layout is worked out at once, before the grid is
        // moved to its start position.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        rect->SetAnchoredPosition(Platform::Vector2::zero);
    }
    UpdateBoxInfo();
}

void DecorationBoxPopup::ShowTutorialIfNeeded() {
    auto* bubble = _extraDecorTutorial.Get();
    if (ShowExtraDecorTutorial() && _input.ShowGiftForExtraDecor && _input.AllowExtraItems) {
        // Returns before the flag is cleared, so a scene without the bubble does not use up its
        // one showing.
        if (!bubble) return;
        auto& t = bubble->GetTransform();
        t.SetLocalScale(Platform::Vector3::zero);
        bubble->GetGameObject().SetActive(true);
        Wendax::UI::UITweens::LocalScaleTo(t, Platform::Vector3::one, 0.5f).SetEase(Ease::OutBack).SetUpdate(true).SetId(&t);
        if (auto* text = _extraDecorTutorialText.Get()) {
            const auto slots = std::to_string(ExtraBoxSlots());
            // Replaces the three characters of the first "{0}": with 10 slots, "+{0}" becomes
            // "+10". A text without the mark is shown unchanged. The number is captured by value
            // because the formatter outlives this call.
            text->SetFormatter([slots](const Platform::CultureInfo&, const std::string& localized) {
                auto shown = localized;
                if (const auto at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, slots);
                return shown;
            });
        }
        ShowExtraDecorTutorial() = false;
    } else {
        HideTutorial();
    }
}

void DecorationBoxPopup::HideTutorial() {
    if (auto* bubble = _extraDecorTutorial.Get()) bubble->GetGameObject().SetActive(false);
}

void DecorationBoxPopup::UpdateBoxInfo() {
    auto* box = _input.CatalogBox;
    if (!box) return;
    std::int32_t n = 0;
    for (const auto& ref : _cells)
        if (const auto* cell = ref.Get(); cell && !cell->RemovedFromBox) ++n;
    if (auto* counter = _counter.Get()) counter->SetText(std::to_string(n) + "/" + std::to_string(box->Capacity));
    // With a capacity of 8 and one of eight cells taken out, the counter reads 7/8 and only the
    // fill button shows. Putting it back gives 8/8, which shows confirm and, if enlarging is
    // allowed, either the gift or the plain extra button, never both.
    const bool full = n >= box->Capacity;
    const bool enlarge = !box->HasExtraDecor() && _input.AllowExtraItems;
    SetShown(_confirmButton, full);
    SetShown(_extraDecorButton, full && enlarge && _input.ShowGiftForExtraDecor);
    SetShown(_extraDecorButton2, full && enlarge && !_input.ShowGiftForExtraDecor);
    SetShown(_fillTheBoxButton, !full);
}

void DecorationBoxPopup::OnCellClicked(DecorationUIItem& cell) {
    if (_closing) return;
    HideTutorial();
    // Only the mark changes; the box keeps the slot until Close, so a second tap can put the item
    // back in the same place.
    cell.RemovedFromBox = !cell.RemovedFromBox;
    if (cell.RemovedFromBox)
        cell.ShowAsRemovedFromBox();
    else
        cell.ShowContent();
    UpdateBoxInfo();
}

void DecorationBoxPopup::ConfirmBox() {
    if (_closing) return;
    _output.AddBoxToLevel = true;
    InternalClose();
}

void DecorationBoxPopup::AddExtraDecor() {
    auto* box = _input.CatalogBox;
    if (_closing || !box) return;
    // The box is not placed now. It only gains room: a capacity of 8 with 10 extra slots becomes
    // 18.
    _output.AddBoxToLevel = false;
    const auto figures = FiguresOf(_input.Boxes, static_cast<std::int32_t>(box->Slots().size()), ExtraBoxSlots());
    box->Capacity += figures.ExtraItems;
    Wendax::Analytics::AnalyticsHelper::TrackDecorExtraPressed(_input.HouseId, _input.RoomId, _input.RoomStage, figures.BoxNumber,
                                                               figures.ExtraItems, figures.SelectedItems, Placement);
    InternalClose();
}

void DecorationBoxPopup::InternalClose() {
    if (_closing) return;
    // Blocks further presses while the hide animation plays. The _closing flag is left to Close,
    // which would return at its own check if it were set here.
    for (auto* button : {_extraDecorButton.Get(), _extraDecorButton2.Get(), _fillTheBoxButton.Get(), _closeButton.Get(), _confirmButton.Get()})
        if (button) button->SetInteractable(false);
    Close(_output);
}

void DecorationBoxPopup::Close(const Output& output) {
    if (_closing) return;
    _closing = true;
    HideTutorial();
    // The items taken out go back now, last first, so each finds its recorded place.
    if (auto* box = _input.CatalogBox)
        for (auto i = _cells.size(); i-- > 0;)
            if (const auto* cell = _cells[i].Get(); cell && cell->RemovedFromBox) box->RemoveSlotWithIndex(i);
    ClosingStarted();
    if (auto* hide = _hideAnimation.Get()) {
        const Platform::ObjectRef<DecorationBoxPopup> self(this);
        hide->AnimateOut(0.0f, [self, output] {
            // The popup may be destroyed during the animation, hence the reference. The base Close
            // is named outright, since this override would return at once now that _closing is
            // set.
            if (auto* popup = self.Get()) popup->UIScreen::Close(output);
        });
        return;
    }
    UIScreen::Close(output);
}

void DecorationBoxPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Back acts like the close button while input is on, and is swallowed otherwise, for example
    // when input is off during a transition.
    if (Interactable())
        InternalClose();
    else
        Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void DecorationBoxPopup::OnDestroy() {
    // The click handlers capture this, so they are dropped before the base class tears the screen
    // down.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

}  // namespace Game
