#pragma once
// The framework's input and sprite assets, the asset "WendaxAssets".
#include <memory>
#include <string>

#include "framework/ScriptableAsset.h"
#include "platform/data/JsonValue.h"
#include "platform/input/InputAction.h"
#include "platform/ui/Sprite.h"

namespace Wendax {

/// The input actions of the framework, the reference naming the back-button action among them
/// (its binding lives in the asset: the platform's back key) and two gradient sprites. Main
/// thread only.
class WendaxAssets : public Tovik::ScriptableAsset {
public:
    static constexpr const char* ResourceName = "WendaxAssets";

    /// Loaded once from the resources; null when the resource is missing or unreadable (logged),
    /// and the next call tries again.
    static WendaxAssets* Instance();

    const std::shared_ptr<Platform::InputActionAsset>& InputActionsAsset() const { return _inputActionsAsset; }
    /// The action the back-button reference names, or null.
    Platform::InputAction* BackButtonAction() const;
    const std::shared_ptr<const Platform::Sprite>& RadialGradientSprite() const { return _radialGradientSprite; }
    const std::shared_ptr<const Platform::Sprite>& RadialGradientInvertedSprite() const {
        return _radialGradientInvertedSprite;
    }

    void SetInputActionsAsset(std::shared_ptr<Platform::InputActionAsset> asset) {
        _inputActionsAsset = std::move(asset);
    }
    void SetBackButtonActionReference(std::string actionName) { _backButtonActionReference = std::move(actionName); }

    /// "_inputActionsAsset" {"Name", "Actions": [{"Name", "Bindings": [key names]}]},
    /// "_backButtonActionReference" (an action name), "_radialGradientSprite" and
    /// "_radialGradientInvertedSprite" {"Name", "Width", "Height"}. An unknown key name is logged
    /// and left out.
    void Read(const Platform::JsonValue& document);

private:
    std::shared_ptr<Platform::InputActionAsset> _inputActionsAsset;
    std::string _backButtonActionReference;
    std::shared_ptr<const Platform::Sprite> _radialGradientSprite;
    std::shared_ptr<const Platform::Sprite> _radialGradientInvertedSprite;
};

}  // namespace Wendax
