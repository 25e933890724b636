#pragma once
// The rising "+amount$" label over a world point on the level HUD.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"

namespace Game {

/// Scene component on a UI element whose parent is a rectangle under the level canvas; its label
/// is a text below it. While active it stays over its world point as the camera moves (placed
/// again after every frame's updates). Its tweens carry it as their id and die with it. Main
/// thread.
class CurrencyFX : public Platform::Component {
public:
    static constexpr float DefaultAnimationDuration = 0.5f;
    /// The label's anchored y and scale at the end of the rise.
    static constexpr float RiseHeight = 150.0f;
    static constexpr float RiseScale = 1.5f;

    CurrencyFX() = default;
    CurrencyFX(const CurrencyFX& other);

    // Content of the template.
    Platform::Text* Value() const { return _value.Get(); }
    void SetValue(Platform::Text* label) { _value = label; }
    Platform::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Platform::Color color) { _outlineColor = color; }
    float AnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }

    /// The camera that sees the world point; without one, the main camera when placing.
    void SetWorldCamera(Platform::Camera* camera) { _worldCamera = camera; }
    /// The world point it follows.
    Platform::Vector3 Position() const { return _position; }

    /// Shows "+{value}$" over the world point and plays the rise on unscaled time; `onComplete`
    /// runs at its end (not when the effect is killed or destroyed first).
    void Play(Platform::Vector3 position, std::int64_t value, std::function<void()> onComplete);
    /// Moves the effect over its world point; stays where it is without a camera or a parent
    /// rectangle, or when the point misses the parent's plane as the canvas's camera sees it.
    void UpdatePosition();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyFX>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void LateUpdate() override { UpdatePosition(); }
    void OnDestroy() override;

private:
    void Prepare();
    void Animate(std::function<void()> onComplete);

    Platform::ObjectRef<Platform::Text> _value;
    Platform::Color _outlineColor = Platform::Color::black;
    float _animationDuration = DefaultAnimationDuration;
    Platform::Vector3 _position;
    Platform::ObjectRef<Platform::Camera> _worldCamera;
};

}  // namespace Game
