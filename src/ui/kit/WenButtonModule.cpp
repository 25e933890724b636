/*
 * Binds modules to a button on their own object and colours the button's parts. ButtonStateModule
 * picks one of two skins by its active flag, while ButtonSkinModule sends its own skin through a
 * state module. Both ways end in ApplySkin, so the last call decides the colours.
 */
#include "ui/kit/WenButtonModule.h"

#include "platform/core/Console.h"

namespace Wendax::UI {

void WenButtonModule::TryAssignButton() {
    // A live binding is kept, so a button assigned beforehand is not replaced by the lookup.
    if (_button.IsAlive()) return;
    _button = GetComponent<WenButton>();
    if (!_button.IsAlive()) Platform::Console::LogError(GetType().FullName() + " requires an any WenButton to bind to.");
}

void WenButtonModule::OnEnable() {
    if (!_button.IsAlive()) TryAssignButton();
}

void ButtonStateModule::SetParts(Platform::Graphic* stroke, Platform::Graphic* side, Platform::Graphic* top,
                                 std::vector<Platform::Graphic*> texts, std::vector<Platform::Graphic*> icons) {
    _stroke = stroke;
    _side = side;
    _top = top;
    // Replaces the earlier list and turns the pointers into handles.
    _texts.assign(texts.begin(), texts.end());
    _icons.assign(icons.begin(), icons.end());
}

void ButtonStateModule::RemapReferences(const Platform::ObjectRemap& remap) {
    WenButtonModule::RemapReferences(remap);
    remap.Remap(_stroke);
    remap.Remap(_side);
    remap.Remap(_top);
    // By reference, so that the stored handles are remapped and not copies of them.
    for (auto& text : _texts) remap.Remap(text);
    for (auto& icon : _icons) remap.Remap(icon);
}

void ButtonStateModule::SetIsButtonActive(bool value) {
    _isActive = value;
    // Applied even when the flag stays the same, which repaints over a skin set directly.
    ApplySkin(value ? _activeState : _inactiveState);
}

// Leaves the active flag alone and skips parts that are unset or gone.
void ButtonStateModule::ApplySkin(const ButtonSkin& skin) {
    if (auto* stroke = _stroke.Get()) stroke->SetColor(skin.Stroke());
    if (auto* side = _side.Get()) side->SetColor(skin.Side());
    if (auto* top = _top.Get()) top->SetColor(skin.Top());
    for (auto& text : _texts)
        if (auto* graphic = text.Get()) graphic->SetColor(skin.Text());
    for (auto& icon : _icons)
        if (auto* graphic = icon.Get()) graphic->SetColor(skin.Icon());
}

void ButtonSkinModule::Apply() {
    if (auto* stateModule = _stateModule.Get()) stateModule->ApplySkin(_skin);
}

}  // namespace Wendax::UI
