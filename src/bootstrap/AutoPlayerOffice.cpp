// The scripted player's visit to the office: its pin on the map, inside the hand of its tutorial
// followed (the setup button, the tutorial room's pin, the room's trash and old furniture played as
// any room's), a character of the office watched until it walks the navigation mesh, and the
// office's map button back to the map.
#include <cstdio>
#include <optional>
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "bootstrap/ScreenshotRecorder.h"
#include "game/GameFlowLinks.h"
#include "game/level/LevelUI.h"
#include "map/RenovationMapScreen.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HouseControls.h"
#include "map/office/OfficeCharacter.h"
#include "map/office/OfficeCharactersController.h"
#include "map/office/UserOfficeLevel.h"
#include "map/ui/MapPins.h"
#include "narrative/TutorialController.h"
#include "narrative/tutorials/TutorialHints.h"
#include "platform/core/Console.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace {

/// Frames spent looking for the office's pin on the map before going on without it.
constexpr int MostOfficePinFrames = 1200;
/// Touches of the pin that do not open the office, of one tutorial target and of the map button.
constexpr int MostOfficeTouches = 4;
/// Game seconds a walk is awaited: each character waits at most ten seconds between two walks,
/// and a walk to the point it stands on is none.
constexpr double MostWalkWaitSeconds = 60.0;
/// How far a character has gone before it counts as walking.
constexpr float WalkDistance = 0.5f;

bool OfficeButtonTouchable(const Platform::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable() &&
           Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject());
}

std::string Units(float distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", distance);
    return text;
}

/// A character of the office in its walk, or null.
OfficeCharacter* WalkingCharacter(HomeLevel& level) {
    auto* house = level.HomeStage();
    auto* characters = house ? house->OfficeCharacters() : nullptr;
    if (!characters) return nullptr;
    for (const auto& ref : characters->Characters())
        if (auto* character = ref.Get();
            character && character->GetGameObject().ActiveInHierarchy() && character->ActiveState() == OfficeCharacter::State::Walk)
            return character;
    return nullptr;
}

}  // namespace

bool AutoPlayer::PlayOfficePin() {
    if (_officeStep != OfficeStep::NotTried || _completed < 1) return false;
    if (_touches && !_touches->Finished()) return true;
    auto* screen = RenovationMapScreen::Current();
    if (!screen || screen->TutorialTapTarget() || OfficeRenovatedPin::IsOfficeLocked()) return false;
    for (const auto& [id, ref] : screen->PinContainers()) {
        auto* pins = ref.Get();
        if (!pins || pins->ContainerType() != MapPinContainerType::Office || !pins->GetGameObject().ActiveInHierarchy()) continue;
        // The pin of the office's state (its renovation's progress, or the renovated office's).
        auto* pin = pins->FindPin(pins->ActivePin());
        auto* button = pin ? pin->_button.Get() : nullptr;
        const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
        if (!rect || !button->GetGameObject().ActiveInHierarchy()) continue;
        if (++_officeFrames > MostOfficePinFrames) {
            Platform::Console::LogWarning("AutoPlayer: the office's pin could not be touched; going on");
            _officeStep = OfficeStep::Done;
            return false;
        }
        if (_settleFrames > 0) {
            --_settleFrames;
            return true;
        }
        const auto at = Platform::RectTransformUtility::PixelCenter(*rect);
        if (!at || pins->GetTransform().LocalScale().x < 0.99f) return true;
        if (DragMapToward(*at, "the office's pin")) return true;
        if (!OfficeButtonTouchable(button)) return true;
        if (DragMapFromCover(*button, *at, "the office's pin")) return true;
        Say("the office " + id + " is open to the player: touching its pin on the map");
        Tap(*rect);
        _officeStep = OfficeStep::Opening;
        _officeFrames = 0;
        _step = Step::Level;
        return true;
    }
    return false;
}

bool AutoPlayer::PlayOfficeHand() {
    auto* overlay = dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials());
    auto* click = overlay ? overlay->Click() : nullptr;
    const auto* ui = dynamic_cast<ClickTutorial::BindToUiObject*>(click && click->IsVisible() ? click->CurrentParams() : nullptr);
    const auto* element = ui && ui->Target ? ui->Target->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
    const auto at = element ? Platform::RectTransformUtility::PixelCenter(*element) : std::nullopt;
    if (!at) return false;
    const std::string name = element->GetGameObject().Name();
    if (_hintTries["office " + name]++ >= MostOfficeTouches) return false;
    Say("the office's tutorial points at " + name + ": touching it");
    TapAt(*at);
    _levelRest = 45;
    return true;
}

bool AutoPlayer::PlayOffice(HomeLevel& level) {
    if (!level.IsUserOfficeLevel()) return false;
    if (_officeStep == OfficeStep::Opening) {
        Say("in the office");
        _officeStep = OfficeStep::Inside;
    }
    if (PlayOfficeHand()) return true;
    const auto* office = dynamic_cast<const UserOfficeLevel*>(&level);
    const auto tutorial = office ? office->SecondTutorialStep() : UserOfficeLevel::TutorialStep::None;
    // The tutorial room's trash and old furniture are played as any room's.
    if (tutorial == UserOfficeLevel::TutorialStep::Cleaning) return false;
    // Its dialogs are tapped through; the house panel's presses are the tutorial's own.
    if (tutorial != UserOfficeLevel::TutorialStep::None && tutorial != UserOfficeLevel::TutorialStep::Done) return true;

    if (!_walkSeen) {
        if (_walkAwaitedSince < 0) _walkAwaitedSince = _clock;
        auto* walker = WalkingCharacter(level);
        if (!walker) {
            _walker = nullptr;
            if (_clock - _walkAwaitedSince < MostWalkWaitSeconds) {
                WaitFor("a character of the office to walk");
                return true;
            }
            Platform::Console::LogWarning("AutoPlayer: no character of the office walked in " +
                                          std::to_string(static_cast<int>(MostWalkWaitSeconds)) + " s; leaving it");
            _walkSeen = true;
        } else {
            if (_walker.Get() != walker) {
                _walker = walker;
                _walkerFrom = walker->GetTransform().Position();
            }
            const float walked = (walker->GetTransform().Position() - _walkerFrom).Magnitude();
            WaitFor("the office's " + walker->GetGameObject().Name() + " to walk on");
            if (walked < WalkDistance) return true;
            Say("in the office " + walker->GetGameObject().Name() + " walks the navigation mesh (" + Units(walked) +
                " units so far)");
            if (auto* recorder = Platform::SceneManager::FindFirstObjectByType<ScreenshotRecorder>()) recorder->TakeNow("office-walk");
            _walkSeen = true;
        }
    }

    // Out of the office by the house panel's map button.
    auto* house = level.HomeStage();
    auto* hud = level.Hud();
    auto* controls = hud ? dynamic_cast<HouseControls*>(hud->HomeControls()) : nullptr;
    auto* map = controls ? controls->_mapButton.Get() : nullptr;
    if ((house && house->EditRoom()) || !OfficeButtonTouchable(map)) return true;
    if (_officeLeaveTaps++ >= MostOfficeTouches) return true;
    Say("leaving the office by its map button");
    Tap(*map->GetComponent<Platform::RectTransform>());
    _officeStep = OfficeStep::Leaving;
    _levelRest = 60;
    return true;
}

bool AutoPlayer::LeaveOffice() {
    if (_officeStep != OfficeStep::Opening && _officeStep != OfficeStep::Inside && _officeStep != OfficeStep::Leaving) return false;
    if (_officeStep == OfficeStep::Opening) {
        // Something over the pin took the touch: it is tried again, a few times.
        Platform::Console::LogWarning("AutoPlayer: the touch on the office's pin did not open it");
        _officeStep = ++_officePinMisses >= MostOfficeTouches ? OfficeStep::Done : OfficeStep::NotTried;
        return true;
    }
    if (_officeStep == OfficeStep::Inside)
        Platform::Console::LogWarning("AutoPlayer: the office closed before its map button was touched");
    Say(std::string("back on the map from the office") + (_walkSeen ? "" : ", no walk seen"));
    _officeStep = OfficeStep::Done;
    ForgetLevel();
    return true;
}

}  // namespace Game
