#include "platform/input/InputAction.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {
namespace {

/// Raises the actions whose keys went down, once a frame.
class ActionDispatch final : public IFrameSystem {
public:
    static ActionDispatch& Instance() {
        // Never destroyed: actions held by other process-wide objects may outlive static destructors.
        static ActionDispatch* dispatch = new ActionDispatch();
        return *dispatch;
    }

    void Update() override {
        const auto actions = live;
        for (InputAction* action : actions) {
            // An earlier listener may have freed this one.
            if (std::find(live.begin(), live.end(), action) == live.end() || !action->Enabled()) continue;
            const auto& keys = action->Bindings();
            if (std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::GetKeyDown(key); }))
                action->Trigger();
        }
    }

    std::vector<InputAction*> live;

private:
    // Before the scene's Update, as device input arrives before the frame's scripts run.
    ActionDispatch() { FrameLoop::Instance().AddSystem(this, -100); }
};

}  // namespace

InputAction::InputAction(std::string name, std::vector<KeyCode> bindings)
    : _name(std::move(name)), _bindings(std::move(bindings)) {
    ActionDispatch::Instance().live.push_back(this);
}

InputAction::~InputAction() { std::erase(ActionDispatch::Instance().live, this); }

bool InputAction::Trigger() {
    if (!_enabled) return false;
    _performed.Raise(*this);
    return true;
}

InputAction& InputActionAsset::AddAction(std::string name, std::vector<KeyCode> bindings) {
    _actions.push_back(std::make_unique<InputAction>(std::move(name), std::move(bindings)));
    return *_actions.back();
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    for (const auto& action : _actions)
        if (action->Name() == name) return action.get();
    return nullptr;
}

std::vector<InputAction*> InputSystem::Actions() { return ActionDispatch::Instance().live; }

std::vector<InputAction*> InputSystem::ListEnabledActions() {
    std::vector<InputAction*> enabled;
    for (InputAction* action : ActionDispatch::Instance().live)
        if (action->Enabled()) enabled.push_back(action);
    return enabled;
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr std::array<Named, 13> named{{
        {"None", KeyCode::None},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Return", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"BackQuote", KeyCode::BackQuote},
        {"RightShift", KeyCode::RightShift},
        {"LeftShift", KeyCode::LeftShift},
        {"RightControl", KeyCode::RightControl},
        {"LeftControl", KeyCode::LeftControl},
        {"RightAlt", KeyCode::RightAlt},
        {"LeftAlt", KeyCode::LeftAlt},
    }};
    for (const auto& entry : named)
        if (entry.name == name) return entry.key;
    auto offset = [](KeyCode first, int index) { return static_cast<KeyCode>(static_cast<int>(first) + index); };
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return offset(KeyCode::A, name[0] - 'A');
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
        return offset(KeyCode::Alpha0, name[5] - '0');
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 12) return offset(KeyCode::F1, number - 1);
    }
    return std::nullopt;
}

}  // namespace Platform
