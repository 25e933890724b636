#pragma once
// A shade with a hole and a text over one UI element.
#include <functional>
#include <memory>
#include <string>

#include "game/HudNeighbours.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

/// Show activates the shade over the target with the text; Hide (a tap on the shade) closes it
/// and then runs the callback of the show. Main thread.
class ShadedHint : public Platform::Component, public IShadedHint {
public:
    ShadedHint() = default;
    ShadedHint(const ShadedHint& other) : Component(other), _text(other._text) {}

    void Show(Platform::RectTransform& target, bool trackTarget, const std::string& text,
              std::function<void()> callback) override;
    void Hide();

    bool IsShown() const { return _shown; }
    Platform::RectTransform* Target() const { return _target.Get(); }
    bool TracksTarget() const { return _trackTarget; }
    void SetText(Platform::Text* text) { _text = text; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ShadedHint>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_text); }

private:
    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Platform::RectTransform> _target;
    bool _trackTarget = false;
    bool _shown = false;
    std::function<void()> _callback;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ShadedHint, "Game.ShadedHint")
