/*
 * Lets the player pick decorations into one box and hands that box to the room. Open passes the
 * input to the screen framework, Awake creates the box over the save's inventory and subscribes
 * the buttons and the view, and OnLoaded stores the input and fills the panels. An accepted tap
 * goes through OnItemClicked, which puts the slot in the box at once and sends a temporary icon
 * flying; OnPickLanded then refreshes the counters and opens the box popup if that pick filled the
 * box. The popup's answer either places the box and hides the screen or leads back to the
 * catalogue. _closing blocks a second close, and OnDestroy returns the slots the box still holds.
 */
#include "catalogue/DecorationCatalogScreen.h"

#include <algorithm>
#include <string>

#include "catalogue/DecorationBoxPopup.h"
#include "catalogue/DecorationUIItem.h"
#include "decor/DecorationPackContentGenerator.h"
#include "decor/OpenInventoryPackPopup.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// A null object is skipped, so callers can pass a panel reference without testing it first.
void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The same for component references: the switch acts on the game object that owns the component,
// and an empty reference is skipped.
template <class T>
void SetShown(const Platform::ObjectRef<T>& ref, bool shown) {
    if (auto* component = ref.Get()) component->GetGameObject().SetActive(shown);
}

// Animates the fill from its present amount to the given one. The tween already running under this
// image is killed first, so that two quick picks do not pull the bar towards two different values.
// The image itself is the tween id, which FillAt and OnDestroy use to stop it.
void FillTo(Platform::Image* image, float value) {
    if (!image) return;
    Tweens::Kill(image);
    // The getter and setter hold a reference and not the raw pointer: if the image is gone while
    // the tween runs, the read gives 0 and the write does nothing.
    const Platform::ObjectRef<Platform::Image> ref(image);
    Tweens::To<float>([ref] { return ref ? ref->FillAmount() : 0.0f; },
                      [ref](float v) {
                          if (auto* shown = ref.Get()) shown->SetFillAmount(v);
                      },
                      value, 0.3f)
        .SetEase(Ease::OutExpo)
        .SetUpdate(true)
        .SetId(image);
}

// Sets the fill without animation. The kill has to come first, or a FillTo still running would
// overwrite the value at its next step.
void FillAt(Platform::Image* image, float value) {
    if (!image) return;
    Tweens::Kill(image);
    image->SetFillAmount(value);
}

// The result can be null; callers here test it before use.
ITutorialFlow* Hints() { return GameFlowLinks::Tutorials(); }

void HideAllHints() {
    if (auto* hints = Hints()) hints->HideAll();
}

}  // namespace

// The flag is a function-local static, so all instances of the screen share it and it survives
// closing one. It is returned by reference so that OnLoaded can clear it and other code can set it
// again.
bool& DecorationCatalogScreen::ShowTutorialTextOnScreenStart() {
    static bool show = true;
    return show;
}

SlotList DecorationCatalogScreen::RandomRoomSlots(RoomType roomType, std::int32_t count) {
    auto* library = StuffLibrary::Instance();
    if (!library) return {};
    auto types = DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(roomType);
    std::erase_if(types, [](DecorationCategoryType type) {
        return type == DecorationCategoryType::Magnets || type == DecorationCategoryType::FloorDecor;
    });
    // Tested after the filter, so a room type that offers nothing but Magnets and FloorDecor also
    // ends with Special_All and not with an empty list.
    if (types.empty()) types.push_back(DecorationCategoryType::Special_All);
    return library->GetRandomDecorSlots(count, types);
}

// A missing save, a failure reported by the framework and an exception from TryShow each write to
// the log and run OnClose, so the caller hears of a catalogue that did not open.
void DecorationCatalogScreen::Open(Input input) {
    if (!GameSaveData::Instance()) {
        Platform::Console::LogError("DecorationCatalogScreen: no player save; the catalogue does not open.");
        if (input.OnClose) input.OnClose();
        return;
    }
    // Copied before the input is moved into TryShow; afterwards the callback could no longer be
    // read from it.
    auto onClose = input.OnClose;
    const auto failed = [onClose] {
        Platform::Console::LogError("DecorationCatalogScreen: the screen did not open; the room keeps its boxes.");
        if (onClose) onClose();
    };
    try {
        TryShow(SceneName, std::move(input), {}, failed);
    } catch (const std::exception& error) {
        // No screen framework (yet): the room goes on without the catalogue.
        Platform::Console::LogError(std::string("DecorationCatalogScreen: ") + error.what());
        failed();
    }
}

// Goes straight to InternalClose, so the OnClose callback that Hide runs is skipped here.
void DecorationCatalogScreen::ForceClose() {
    if (auto* screen = Wendax::UIScreenLayout::FindScreen<DecorationCatalogScreen>()) screen->InternalClose();
}

void DecorationCatalogScreen::Awake() {
    UIScreen::Awake();
    // The box works on the save's inventory, so without a save it stays null. Every later use of
    // _currentBox has to test for that.
    if (auto* save = GameSaveData::Instance()) _currentBox = std::make_unique<DecorationUICatalogBox>(save->Inventory);
    // The handlers capture this, so their subscriptions are kept in _subscriptions and dropped at
    // the start of OnDestroy.
    if (auto* fill = _fillTheBoxButton.Get()) _subscriptions.push_back(fill->OnClick().Subscribe([this] { Fill(); }));
    if (auto* confirm = _confirmButton.Get()) _subscriptions.push_back(confirm->OnClick().Subscribe([this] { Confirm(); }));
    if (auto* back = _backButton.Get()) _subscriptions.push_back(back->OnClick().Subscribe([this] { Hide(); }));
    if (auto* view = _catalogView.Get()) {
        _subscriptions.push_back(view->OnItemClicked().Subscribe([this](DecorationUIItem& cell) { OnItemClicked(cell); }));
        // Tapping a pack turns the hints off, and the view's next content update turns them on
        // again.
        _subscriptions.push_back(view->OnPackClicked().Subscribe([this](DecorationPackUIItem&) { EnableTutorial(false); }));
        _subscriptions.push_back(view->OnContentUpdated().Subscribe([this] { EnableTutorial(true); }));
    }
}

// OnLoaded raises the three HUD panels over this screen's canvas and InternalClose puts them back.
// Without a canvas or a HUD nothing happens.
void DecorationCatalogScreen::PlacePanels(bool onTop) {
    auto* canvas = GetCanvas();
    auto* hud = GameHudManager::Instance();
    if (!canvas || !hud) return;
    hud->SetResourcesPanelOnTopOf(*canvas, onTop);
    hud->SetProgressPanelOnTopOf(*canvas, onTop);
    hud->SetSettingsPanelOnTopOf(*canvas, onTop);
}

// Reads the stored _input, which therefore has to be set first. It runs on loading and once more
// after the packs dialog.
void DecorationCatalogScreen::InitCatalog() {
    if (auto* view = _catalogView.Get()) view->Init(_input.RoomType, _input.SortingOrder, _input.Location);
}

void DecorationCatalogScreen::OnLoaded(const Input& input) {
    PlacePanels(true);
    _input = input;
    // The capacity is at least 1, so a BoxCapacity of 0 or -2 becomes a box of one slot. Both
    // capacities start equal, and UpdateBoxInfo measures the extra progress from the gap between
    // them.
    if (_currentBox) _currentBox->OriginalCapacity = _currentBox->Capacity = std::max(input.BoxCapacity, 1);
    InitCatalog();
    SetShown(_giftIcon.Get(), input.ShowGiftForExtraDecor);
    SetShown(_checkIcon.Get(), !input.ShowGiftForExtraDecor);
    UpdateBoxInfo();
    // std::exchange reads the flag and clears it in one step, so the next opening finds false
    // unless something has set it again.
    if (std::exchange(ShowTutorialTextOnScreenStart(), false))
        ShowTutorialText();
    else
        SetShown(_tutorialText.Get(), false);
    // The object is activated before the click hint is requested below, because that search
    // accepts only cells that are active in the hierarchy and would find none under an inactive
    // root.
    GetGameObject().SetActive(true);
    if (auto* view = _catalogView.Get()) view->RebuildLayout();
    UIScreen::OnLoaded(input);
    ShowClickOnItemTutorialIfNeeded();
    OpenInventoryPackPopup::SetNotShown();
    Platform::Console::Log("DecorationCatalogScreen: open for a box of " + std::to_string(input.BoxCapacity) + " slots");
}

// Derives the whole panel from the box each time, so it can be called after any change to it. Two
// separate choices are made: extra decor selects the info panel and its background, while fullness
// selects the ready box with Confirm or the open box with Fill.
void DecorationCatalogScreen::UpdateBoxInfo() {
    auto* box = _currentBox.get();
    if (!box) return;
    const auto count = box->CountString();
    for (auto* text : {_boxItemsCount.Get(), _boxItemsExtraCount.Get(), _fillTheBoxCount.Get()})
        if (text) text->SetText(count);
    const bool extra = box->HasExtraDecor();
    SetShown(_boxInfoExtra.Get(), extra);
    SetShown(_blurBgExtra.Get(), extra);
    SetShown(_boxInfo.Get(), !extra);
    SetShown(_blurBg.Get(), !extra);
    const bool full = box->IsFull();
    SetShown(_boxReady.Get(), full);
    SetShown(_confirmButton, full);
    SetShown(_box.Get(), !full);
    SetShown(_fillTheBoxButton, !full);
    const auto slots = static_cast<float>(box->Slots().size());
    // With extra places the plain bar is complete and the extra bar counts only what lies beyond
    // OriginalCapacity. For an original capacity of 10, a capacity of 15 and 12 slots it shows (12
    // - 10) / (15 - 10) = 0.4. The difference is the divisor, so HasExtraDecor has to imply a
    // Capacity above OriginalCapacity.
    if (extra) {
        FillAt(_boxProgress.Get(), 1.0f);
        FillTo(_boxProgressExtra.Get(), (slots - static_cast<float>(box->OriginalCapacity)) /
                                            static_cast<float>(box->Capacity - box->OriginalCapacity));
    } else {
        // Three slots in a box of four give 0.75. A capacity of 0 gives an empty bar instead of a
        // division by zero.
        FillTo(_boxProgress.Get(), box->Capacity > 0 ? slots / static_cast<float>(box->Capacity) : 0.0f);
        FillAt(_boxProgressExtra.Get(), 0.0f);
    }
}

// Restarts the countdown as well, so after Fill the text stays until three more picks have landed.
void DecorationCatalogScreen::ShowTutorialText() {
    _itemsToPutInBoxToHideTutorial = ItemsToPutInBoxToHideTutorial;
    SetShown(_tutorialText.Get(), true);
}

// Called once for each landed pick. From 3 the counter goes to 2, 1 and 0, and the third call
// hides the text; further calls go below zero and just hide it again. With force the text goes
// whatever the count.
void DecorationCatalogScreen::HideTutorialTextIfNeeded(bool force) {
    --_itemsToPutInBoxToHideTutorial;
    if (_itemsToPutInBoxToHideTutorial < 1 || force) SetShown(_tutorialText.Get(), false);
}

bool DecorationCatalogScreen::TutorialTextShown() const {
    const auto* text = _tutorialText.Get();
    return text && text->ActiveSelf();
}

// The slot enters the box before the flight starts, so a second tap made while the icon is still
// in the air already sees the right count and fullness. The counters on the screen follow later,
// in OnPickLanded.
void DecorationCatalogScreen::OnItemClicked(DecorationUIItem& cell) {
    auto* box = _currentBox.get();
    if (!box || _closing || !cell.Slot()) return;
    const double now = Platform::Clock::RealtimeSinceStartup();
    // Read before AddSlot, so an empty box means that this is the first pick. The hand may then
    // return after 0.5 seconds, and after 3 seconds for later picks.
    _nextTutorialTime = now + (box->Slots().empty() ? FirstPickTutorialDelay : NextPickTutorialDelay);
    HideAllHints();
    // A tap on a full box shakes it and leaves the cell and its slot as they were.
    if (box->IsFull()) {
        Shake();
        return;
    }
    // Locked for the length of the flight; OnPickLanded unlocks it.
    cell.SetInteractable(false);
    const auto slot = cell.Slot();
    box->AddSlot(slot);
    Wendax::Analytics::AnalyticsHelper::TrackAddStuffToBox(slot->SlotGuid(), static_cast<std::int32_t>(box->Slots().size()),
                                                          _input.Location, _input.ChunkState);
    cell.ShowContent();
    auto& icon = FlyingIcon(cell);
    // Icons that have landed are destroyed, so their dead references are dropped here and the list
    // does not grow with every pick.
    std::erase_if(_flying, [](const Platform::ObjectRef<Platform::GameObject>& flying) { return !flying; });
    _flying.emplace_back(&icon);
    // Hidden only after FlyingIcon has read the cell's size, position and picture.
    cell.GetGameObject().SetActive(false);

    const auto* settings = GameSettings::NullableInstance();
    const float time = settings ? settings->DecorItemToBoxTime : 0.5f;
    const float scaleK = settings ? settings->DecorItemToBoxScaleK : 1.5f;
    const float jumpK = settings ? settings->DecorItemToBoxJumpK : 50.0f;
    auto& t = icon.GetTransform();
    const auto startScale = t.LocalScale();
    auto* target = _box.Get();
    // Without a box object the icon jumps on the spot, and the landing callback still runs.
    const auto end = target ? target->GetTransform().Position() : t.Position();
    // The scale grows in the first half of the flight and shrinks to zero in the second. With the
    // defaults it reaches 1.5 times the start scale after 0.25 seconds and zero after 0.5. These
    // lambdas hold the transform by reference, so the tweens must be killed before the icon is
    // destroyed; sharing &icon as id lets one Kill stop all of them, the jump included.
    Tweens::To<Platform::Vector3>([&t] { return t.LocalScale(); }, [&t](Platform::Vector3 s) { t.SetLocalScale(s); }, startScale * scaleK,
                                  time / 2)
        .SetEase(settings ? settings->DecorItemToBoxScaleEase1 : Ease::Linear)
        .SetUpdate(true)
        .SetId(&icon);
    Tweens::To<Platform::Vector3>([&t] { return t.LocalScale(); }, [&t](Platform::Vector3 s) { t.SetLocalScale(s); }, Platform::Vector3::zero,
                                  time / 2)
        .SetDelay(time / 2)
        .SetEase(settings ? settings->DecorItemToBoxScaleEase2 : Ease::Linear)
        .SetUpdate(true)
        .SetId(&icon);

    // Taken now and passed to the landing callback by value. Earlier icons may land after the box
    // is full, but they carry false, so only the pick that filled the box opens the popup.
    const bool full = box->IsFull();
    bool packsTutorial = false;
    if (full) {
        // Keeps the view from opening popups during the last flight; the callbacks in OpenBoxPopup
        // allow them again.
        if (auto* view = _catalogView.Get()) view->AllowOpenPopups = false;
    } else if (auto* save = GameSaveData::Instance(); save && save->Tutorials().ShowDecorationPacksTutorial) {
        // The packs tutorial is due when this pick took the last active entry, that is, when no
        // other decoration cell and no pack is active.
        bool anyLeft = false;
        if (auto* view = _catalogView.Get()) {
            view->ForeachUIItem<DecorationUIItem>([&](DecorationUIItem& other) {
                if (&other != &cell && other.GetGameObject().ActiveInHierarchy()) anyLeft = true;
            });
            view->ForeachUIItem<DecorationPackUIItem>([&](DecorationPackUIItem& pack) {
                if (pack.GetGameObject().ActiveInHierarchy()) anyLeft = true;
            });
        }
        packsTutorial = !anyLeft;
        if (packsTutorial) {
            if (auto* view = _catalogView.Get()) view->SetAddMoreItemsButtonInteractive(false);
            if (auto* back = _backButton.Get()) back->SetInteractable(false);
        }
    }
    if (auto* view = _catalogView.Get()) view->RebuildLayout();

    // The flight can outlast the cell, the icon or the screen, so the callback holds references
    // that are tested on landing.
    const Platform::ObjectRef<DecorationUIItem> cellRef(&cell);
    const Platform::ObjectRef<Platform::GameObject> iconRef(&icon);
    const Platform::ObjectRef<DecorationCatalogScreen> self(this);
    Tweens::Jump([&t] { return t.Position(); }, [&t](Platform::Vector3 p) { t.SetPosition(p); }, end, jumpK, 1, time)
        .SetEase(settings ? settings->DecorItemToBoxJumpEase : Ease::Linear)
        .SetUpdate(true)
        .SetId(&icon)
        .OnComplete([self, cellRef, iconRef, full, packsTutorial] {
            if (auto* screen = self.Get()) screen->OnPickLanded(cellRef, iconRef, full, packsTutorial);
        });
}

// The icon is a child of the screen's object and not of the cell, so it stays active when
// OnItemClicked hides the cell. OnPickLanded destroys it.
Platform::GameObject& DecorationCatalogScreen::FlyingIcon(DecorationUIItem& cell) {
    // The item's 3D icon belongs to the icon pool and its items cannot be copied: the flight
    // shows the cell's picture from the icon atlas, or the cell's tile, in its place.
    auto& icon = GetGameObject().CreateChild("FlyingIcon");
    auto& rect = Wendax::ScreenDocument::Rect(icon);
    const auto* holder = cell.ItemIcon();
    // Takes the item icon's rectangle if there is one and the whole cell's otherwise.
    const auto* from = holder ? holder : cell.GetComponent<Platform::RectTransform>();
    if (from) {
        rect.SetSizeDelta(from->RectInRoot().Size());
        icon.GetTransform().SetPosition(from->GetTransform().Position());
    }
    // A picture without a texture counts as missing and the tile is used. Raycasts are off in both
    // cases, so a flying icon does not catch taps meant for the cells beneath it.
    if (auto* picture = cell._itemIconView.Get(); picture && picture->GetTexture()) {
        auto& raw = icon.AddComponent<Platform::RawImage>();
        raw.SetTexture(picture->GetTexture());
        raw.SetUVRect(picture->UVRect());
        raw.SetRaycastTarget(false);
    } else if (auto* tile = cell._bg.Get()) {
        auto& image = icon.AddComponent<Platform::Image>();
        image.SetSprite(tile->GetSprite());
        image.SetColor(tile->GetColor());
        image.SetRaycastTarget(false);
    }
    return icon;
}

void DecorationCatalogScreen::OnPickLanded(Platform::ObjectRef<DecorationUIItem> cellRef, Platform::ObjectRef<Platform::GameObject> iconRef,
                                           bool full, bool packsTutorial) {
    HideTutorialTextIfNeeded(false);
    Bounce(_box.Get());
    Bounce(_boxReady.Get());
    // Unlocked even though the flight hid it, so that it responds if the view shows it again.
    if (auto* cell = cellRef.Get()) cell->SetInteractable(true);
    if (auto* icon = iconRef.Get()) {
        // The kill comes before Destroy, because the scale and jump tweens hold the icon's
        // transform by reference.
        Tweens::Kill(icon);
        Platform::Object::Destroy(icon);
    }
    UpdateBoxInfo();
    // Runs after UpdateBoxInfo, so the panel behind the popup already shows the full box.
    if (full) OpenBoxPopup();
    if (!packsTutorial) return;
    auto* narrative = GameFlowLinks::Narrative();
    const auto* settings = GameSettings::NullableInstance();
    if (!narrative || !settings) return;
    const Platform::ObjectRef<DecorationCatalogScreen> self(this);
    narrative->ShowDialog(settings->NarrativeSettings().DecorPacksTutorial, [self] {
        // The dialog may end after the screen is gone. The save's flag is cleared in either case,
        // and the view is touched only if the screen still exists.
        if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowDecorationPacksTutorial = false;
        auto* screen = self.Get();
        if (!screen) return;
        screen->InitCatalog();
        if (auto* view = screen->_catalogView.Get()) {
            view->SetAddMoreItemsButtonInteractive(true);
            view->ShowFirstPackClickTutorial();
        }
        if (auto* back = screen->_backButton.Get()) back->SetInteractable(true);
    });
}

// Inactive objects are skipped, so callers can pass both the open and the ready box and only a
// visible one moves. The scale jumps to 1.2 and eases back to exactly 1, so overlapping bounces
// still end at normal size. The tween id is the transform and not the object, which keeps it apart
// from the Kill in Shake.
void DecorationCatalogScreen::Bounce(Platform::GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return;
    auto& t = object->GetTransform();
    t.SetLocalScale(Wendax::UI::UITweens::Uniform(1.2f));
    Wendax::UI::UITweens::LocalScaleTo(t, Platform::Vector3::one, 0.3f).SetEase(Ease::OutQuad).SetUpdate(true).SetId(&t);
}

// Killing a shake halfway can leave the object tilted, and the next one starts from that rotation.
// The reset to identity on completion makes it end upright.
void DecorationCatalogScreen::Shake() {
    for (auto* object : {_boxReady.Get(), _box.Get()}) {
        if (!object) continue;
        auto& t = object->GetTransform();
        Tweens::Kill(object);
        Tweens::ShakeRotation([&t] { return t.LocalRotation(); }, [&t](Platform::Quaternion q) { t.SetLocalRotation(q); }, 0.5f,
                              {10, 10, 10}, 20, 90, true)
            .SetUpdate(true)
            .SetId(object)
            .OnComplete([&t] { t.SetLocalRotation(Platform::Quaternion::identity); });
    }
}

// Adds nothing to the box: it brings the tutorial text back and bounces the box and its info panel
// to prompt the player.
void DecorationCatalogScreen::Fill() {
    ShowTutorialText();
    Bounce(_box.Get());
    Bounce(_boxReady.Get());
    Bounce(_boxInfo.Get());
    Bounce(_boxInfoExtra.Get());
}

void DecorationCatalogScreen::Confirm() { OpenBoxPopup(); }

void DecorationCatalogScreen::OpenBoxPopup() {
    if (_closing || !_currentBox) return;
    EnableTutorial(false);
    DecorationBoxPopup::Input popup;
    // The popup works on this screen's own box through a raw pointer and not on a copy, so the box
    // has to outlive it.
    popup.CatalogBox = _currentBox.get();
    popup.ShowGiftForExtraDecor = _input.ShowGiftForExtraDecor;
    popup.AllowExtraItems = _input.AllowExtraItems;
    popup.HouseId = _input.HouseId;
    popup.RoomId = _input.RoomId;
    popup.RoomStage = _input.RoomStage;
    popup.Boxes = _input.Boxes;
    const Platform::ObjectRef<DecorationCatalogScreen> self(this);
    DecorationBoxPopup::TryShow(
        DecorationBoxPopup::SceneName, std::move(popup),
        [self](const DecorationBoxPopup::Output& output) {
            auto* screen = self.Get();
            // The screen may have closed while the popup was open; the answer is then ignored.
            if (!screen || screen->_closing) return;
            if (auto* view = screen->_catalogView.Get()) view->AllowOpenPopups = true;
            screen->EnableTutorial(true);
            auto* box = screen->_currentBox.get();
            if (output.AddBoxToLevel && box && !box->Slots().empty()) {
                // From here on the slots are the placed box's: a save made while the room places
                // it lists them there, not in the inventory as well.
                box->HandOver();
                if (screen->_input.OnBoxSelected) screen->_input.OnBoxSelected(*box);
                // Emptied only after OnBoxSelected has read it, and before the screen goes, so
                // OnDestroy finds no slots and does not return the placed ones to the inventory.
                box->Clear();
                screen->Hide();
                if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowDecorCatalogTutorial = false;
                return;
            }
            // The player is back in the catalogue. The popup had access to the box, so both the
            // panel and the category view are refreshed.
            screen->UpdateBoxInfo();
            if (auto* view = screen->_catalogView.Get()) view->UpdateCurrentCategoryView();
        },
        [self] {
            // The popup did not open: the view's popups and the hints are enabled again, since the
            // player stays in the catalogue.
            if (auto* screen = self.Get()) {
                if (auto* view = screen->_catalogView.Get()) view->AllowOpenPopups = true;
                screen->EnableTutorial(true);
            }
        });
}

void DecorationCatalogScreen::Hide() {
    if (_closing) return;
    EnableTutorial(false);
    // The callback is taken out of _input before it runs. If it calls Hide again, that call finds
    // nothing left to run and closes the screen, and the outer InternalClose then stops at its
    // guard.
    if (_input.OnClose) std::exchange(_input.OnClose, {})();
    InternalClose();
}

void DecorationCatalogScreen::InternalClose() {
    if (_closing) return;
    // Set before the closing steps, so taps, the popup's answer and the hint timer do nothing from
    // here on.
    _closing = true;
    ClosingStarted();
    PlacePanels(false);
    Close({});
}

// Enabling shows nothing by itself; it lets Update do so when the time comes. A full box hides the
// hints even when they are enabled, as there is nothing more to pick.
void DecorationCatalogScreen::EnableTutorial(bool value) {
    _enableTutorial = value;
    if (!value || (_currentBox && _currentBox->IsFull())) HideAllHints();
}

// Points at the first active decoration cell, or at the first active pack if there is no such
// cell; a pack also gets a shade. It gives way to a tutorial already on display.
void DecorationCatalogScreen::ShowClickOnItemTutorialIfNeeded() {
    auto* save = GameSaveData::Instance();
    auto* hints = Hints();
    auto* view = _catalogView.Get();
    if (!save || !hints || !view || !save->Tutorials().ShowDecorCatalogTutorial) return;
    if (hints->SomeTutorialIsVisible()) return;
    Platform::Transform* target = nullptr;
    bool pack = false;
    view->ForeachUIItem<DecorationUIItem>([&](DecorationUIItem& cell) {
        // The loop visits further cells after a match, so the test on target keeps the first one.
        if (!target && cell.GetGameObject().ActiveInHierarchy()) target = &cell.GetTransform();
    });
    if (!target)
        view->ForeachUIItem<DecorationPackUIItem>([&](DecorationPackUIItem& cell) {
            if (!target && cell.GetGameObject().ActiveInHierarchy()) {
                target = &cell.GetTransform();
                pack = true;
            }
        });
    if (!target) return;
    hints->HideAll();
    if (pack) hints->ShowShadeOver(target, {});
    hints->ShowClickHandAtUiObject(target, {0, 20, 0}, 0.0f);
}

// A one-shot timer: 0 means not armed, and a tap on a cell arms it. A later pick made at 20
// seconds sets 23; the first frame at or after that clears the timer and asks for the hint once.
void DecorationCatalogScreen::Update() {
    auto* save = GameSaveData::Instance();
    if (!save || !save->Tutorials().ShowDecorCatalogTutorial || !_enableTutorial || _closing) return;
    if (!_currentBox || _currentBox->IsFull() || _nextTutorialTime <= 0) return;
    if (Platform::Clock::RealtimeSinceStartup() < _nextTutorialTime) return;
    _nextTutorialTime = 0;
    ShowClickOnItemTutorialIfNeeded();
}

void DecorationCatalogScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // While the screen is not interactable the press is suppressed and does not close it.
    if (Interactable())
        Hide();
    else
        Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void DecorationCatalogScreen::OnDestroy() {
    _subscriptions.clear();
    // Each kind of tween is killed by the id it was started with: the object for shakes, the image
    // for fills, the transform for bounces and the icon for flights. A new tween on this screen
    // needs its id added here.
    for (auto* object : {_boxReady.Get(), _box.Get()})
        if (object) Tweens::Kill(object);
    for (auto* image : {_boxProgress.Get(), _boxProgressExtra.Get()})
        if (image) Tweens::Kill(image);
    for (auto* bounced : {_box.Get(), _boxReady.Get(), _boxInfo.Get(), _boxInfoExtra.Get()})
        if (bounced) Tweens::Kill(&bounced->GetTransform());
    for (const auto& icon : _flying)
        if (auto* flying = icon.Get()) Tweens::Kill(flying);
    _flying.clear();
    UIScreen::OnDestroy();
    // An unconfirmed box never keeps the player's slots.
    if (_currentBox && !_currentBox->Slots().empty()) {
        // The slots go back before the save is written, so the saved inventory contains them. A
        // placed box was already cleared and does not come here.
        _currentBox->ClearAndRemoveUsages();
        GameSaveData::SaveSafely(false);
    }
    _currentBox.reset();
}

}  // namespace Game
