/*
 * Turns clicks on four scene buttons into auto-complete requests to the running level. At start,
 * each reference that resolves to a button gets a click subscription carrying its own key, and
 * every click looks up the current level afresh.
 */
#include "devconsole/pages/DebugControls.h"

#include "game/level/Level.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Wendax {

DebugControls::DebugControls(const DebugControls& other)
    : Component(other), _completeStage(other._completeStage), _v1(other._v1), _v2(other._v2), _v3(other._v3) {}

void DebugControls::RegisterType() {
    Platform::ComponentTypes::Register<DebugControls>("DebugControls", [](Platform::ReadOnlyMembers<DebugControls>& m) {
        m.Field("_completeStage", &DebugControls::_completeStage)
            .Field("_v1", &DebugControls::_v1)
            .Field("_v2", &DebugControls::_v2)
            .Field("_v3", &DebugControls::_v3);
    });
}

void DebugControls::Start() {
    const std::pair<Platform::ObjectRef<UI::WenButton>*, Platform::KeyCode> buttons[] = {
        {&_completeStage, Platform::KeyCode::Space},
        {&_v1, Platform::KeyCode::Alpha1},
        {&_v2, Platform::KeyCode::Alpha2},
        {&_v3, Platform::KeyCode::Alpha3},
    };
    // The key is copied into the handler because the table is local to this call; a reference that
    // resolves to nothing is skipped.
    for (auto [button, key] : buttons)
        if (auto* control = button->Get()) _clicks.push_back(control->OnClick().Subscribe([key] { Complete(key); }));
}

// A button field added later needs a line here, in the copy constructor, in the registration and
// in Start's table.
void DebugControls::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_completeStage);
    remap.Remap(_v1);
    remap.Remap(_v2);
    remap.Remap(_v3);
}

void DebugControls::Complete(Platform::KeyCode key) {
    if (auto* level = Game::Level::Current()) level->ForDebugConsole_TryToAutoComplete(key, false);
}

}  // namespace Wendax
