// The scripted player on the profile, by touches only: once a run, on a map no tutorial holds, it
// touches the map's profile button, reads the screen it opens and touches its close button.
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "contests/profile/ProfileScreen.h"
#include "map/RenovationMapScreen.h"
#include "map/ui/MapButtons.h"
#include "platform/core/Console.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

// Runs the profile visit as a small state machine, advanced by at most one step a call, with
// _profileStep carrying the place from one call to the next. True means the visit still needs the
// player's turn; false lets the caller go on, either because the visit is over or because it
// cannot start yet. Opening and Closing share _profileFrames, so each tap that enters one of them
// sets it back to zero.
bool AutoPlayer::PlayProfile(RenovationMapScreen& map) {
    if (_profileStep == ProfileStep::Done) return false;
    // Calls made while a touch is still playing stop here, so they do not count towards the
    // 600-frame limits below.
    if (_touches && !_touches->Finished()) return true;
    auto* screen = Wendax::UIScreenLayout::FindScreen<ProfileScreen>();
    switch (_profileStep) {
        case ProfileStep::NotTried: {
            // The step stays NotTried here, so a later call tries again once the tutorial's target
            // is gone; a button that is not shown ends the visit for good.
            if (map.TutorialTapTarget()) return false;
            auto* button = map.GetGameObject().GetComponentInChildren<RenovationMapProfileButton>();
            auto* pressed = button ? button->_button.Get() : nullptr;
            const auto* rect = pressed ? pressed->GetComponent<Platform::RectTransform>() : nullptr;
            if (!rect || !pressed->IsInteractable() || !pressed->GetGameObject().ActiveInHierarchy()) {
                Say("the map's profile button is not shown; going on without it");
                _profileStep = ProfileStep::Done;
                return false;
            }
            Say("touching the map's profile button");
            Tap(*rect);
            _profileStep = ProfileStep::Opening;
            _profileFrames = 0;
            return true;
        }
        case ProfileStep::Opening: {
            // A screen that exists but does not take input yet counts as still opening, so its
            // close button is not tapped too early.
            if (!screen || !screen->Interactable()) {
                // A screen that never opens is given up after ten seconds of frames.
                if (++_profileFrames > 600) {
                    Platform::Console::LogError("AutoPlayer: the profile screen did not open");
                    _profileStep = ProfileStep::Done;
                    return false;
                }
                return true;
            }
            // Missing text reads as "?" and a missing gallery as 0 cells, so the report never
            // stops the visit.
            const auto text = [](const Platform::ObjectRef<Platform::Text>& shown) { return shown ? shown->GetText() : std::string("?"); };
            const auto* field = screen->_nameField ? screen->_nameField->_inputField.Get() : nullptr;
            Say("the profile screen shows '" + (field ? field->GetText() : std::string("?")) + "', rating " +
                text(screen->_mainRatingText) + ", designs " + text(screen->_designsText) + ", gallery cells " +
                std::to_string(screen->_gallery ? screen->_gallery->Items().size() : 0) +
                "; touching its close button");
            auto* close = screen->_closeButton.Get();
            const auto* rect = close ? close->GetComponent<Platform::RectTransform>() : nullptr;
            if (!rect) {
                Platform::Console::LogError("AutoPlayer: the profile screen has no close button");
                _profileStep = ProfileStep::Done;
                return false;
            }
            Tap(*rect);
            _profileStep = ProfileStep::Closing;
            _profileFrames = 0;
            return true;
        }
        case ProfileStep::Closing:
            // With the screen still there, 600 calls wait and the 601st gives up; once it is gone,
            // the count is not touched.
            if (screen && ++_profileFrames <= 600) return true;
            if (screen) Platform::Console::LogError("AutoPlayer: the profile screen did not close");
            else
                Say("the profile screen closed");
            _profileStep = ProfileStep::Done;
            return false;
        case ProfileStep::Done: return false;
    }
    return false;
}

}  // namespace Game
