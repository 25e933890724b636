/*
 * Builds the framework's input and sprite asset from a JSON document and hands out one held
 * instance of it. The first request loads the resource and passes its document to the reader,
 * which makes the action asset and both sprites through two local helpers. The back-button action
 * is kept as a name only and looked up among the loaded actions on each request.
 */
#include "framework/records/WendaxAssets.h"

#include <vector>

#include "framework/records/ContentAssets.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Wendax {
namespace {

std::shared_ptr<Platform::InputActionAsset> ReadActions(const Platform::JsonValue& document) {
    auto asset = std::make_shared<Platform::InputActionAsset>(document.value("Name", std::string()));
    for (const auto& action : document.value("Actions", Platform::JsonValue::array())) {
        std::vector<Platform::KeyCode> keys;
        for (const auto& binding : action.value("Bindings", Platform::JsonValue::array())) {
            const auto name = binding.get<std::string>();
            if (auto key = Platform::ParseKeyCode(name))
                keys.push_back(*key);
            else
                Platform::Console::LogError(std::string(WendaxAssets::ResourceName) + ": unknown key '" + name +
                                            "' in a binding of the action '" + action.value("Name", std::string()) +
                                            "'.");
        }
        // A binding that does not parse costs only itself: the action is still added, if need be
        // with an empty key list.
        asset->AddAction(action.at("Name").get<std::string>(), std::move(keys));
    }
    return asset;
}

std::shared_ptr<const Platform::Sprite> ReadSprite(const Platform::JsonValue& document, const char* member) {
    auto it = document.find(member);
    // An absent or null member gives no sprite, while a present one without a size gives a sprite
    // of 0 by 0.
    if (it == document.end() || it->is_null()) return nullptr;
    const Platform::Rect rect(0.0f, 0.0f, it->value("Width", 0.0f), it->value("Height", 0.0f));
    return std::make_shared<const Platform::Sprite>(it->at("Name").get<std::string>(), rect);
}

}  // namespace

WendaxAssets* WendaxAssets::Instance() {
    static std::shared_ptr<WendaxAssets> held;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework, [] { held.reset(); });
    // Tests for life and not just for null, so an asset destroyed while it is still held here is
    // loaded anew.
    if (!IsAlive(held.get()))
        held = ContentAssets::LoadAsset<WendaxAssets>(
            ResourceName, [] { return CreateInstance<WendaxAssets>(); },
            [](WendaxAssets& assets, const Platform::JsonValue& document) { assets.Read(document); }, true);
    return held.get();
}

Platform::InputAction* WendaxAssets::BackButtonAction() const {
    return _inputActionsAsset ? _inputActionsAsset->FindAction(_backButtonActionReference) : nullptr;
}

void WendaxAssets::Read(const Platform::JsonValue& document) {
    // Without this member the actions already held stay, whereas the reference and the sprites
    // below are overwritten on each read.
    if (auto it = document.find("_inputActionsAsset"); it != document.end() && !it->is_null())
        _inputActionsAsset = ReadActions(*it);
    _backButtonActionReference = document.value("_backButtonActionReference", std::string());
    _radialGradientSprite = ReadSprite(document, "_radialGradientSprite");
    _radialGradientInvertedSprite = ReadSprite(document, "_radialGradientInvertedSprite");
}

}  // namespace Wendax
