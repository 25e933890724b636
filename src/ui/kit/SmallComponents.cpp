/*
 * Switches a button between its loading and normal looks: SetState drives the button's
 * interactability and two opposite groups of objects from one flag.
 */
#include "ui/kit/SmallComponents.h"

namespace Wendax::UI {

void LoadingButtonState::Configure(WenButton* button, std::vector<Platform::GameObject*> loading,
                                   std::vector<Platform::GameObject*> normal) {
    // Replaces both lists but applies nothing; the new objects change at the next SetState.
    _button = button;
    _loadingState.assign(loading.begin(), loading.end());
    _normalState.assign(normal.begin(), normal.end());
}

void LoadingButtonState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    for (auto& object : _loadingState) remap.Remap(object);
    for (auto& object : _normalState) remap.Remap(object);
}

void LoadingButtonState::SetState(bool isLoading) {
    if (auto* button = _button.Get()) button->SetInteractable(!isLoading);
    for (auto& object : _loadingState)
        if (auto* o = object.Get()) o->SetActive(isLoading);
    // Runs second, so an object in both lists follows the normal state.
    for (auto& object : _normalState)
        if (auto* o = object.Get()) o->SetActive(!isLoading);
}

}  // namespace Wendax::UI
