#pragma once
// The popup a resource cell of the reconstruction panel opens when tools are missing: buys them
// for the map's conversion currency or sends the player to recycling.
#include <cstdint>
#include <functional>

#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/NoticePopups.h"
#include "state/Currency.h"
#include "state/ResourceValue.h"
#include "ui/kit/WenButton.h"

namespace Game {

struct NotEnoughToolsPopupInput {
    /// The missing resource.
    Currency ToolType = Currency::None;
    /// How many are missing: shown, and granted on purchase.
    std::int32_t Count = 0;
    /// The balance the caller needs.
    std::int32_t TargetValue = 0;
    /// The price of Count tools.
    ResourceValue Price;
};

/// Loaded as the scene "NotEnoughToolsPopup" from its document; closes without a result.
class NotEnoughToolsPopup final : public NoticePopup<NotEnoughToolsPopup, NotEnoughToolsPopupInput, std::any> {
public:
    using Input = NotEnoughToolsPopupInput;
    static constexpr const char* SceneName = "NotEnoughToolsPopup";
    static constexpr const char* Placement = "not_enough_tools_popup";

    /// Shows the popup; `closed` once it has closed.
    static void Open(Input input, std::function<void()> closed);

    const Input& Parameters() const { return _input; }
    /// The purchase button: pays the price and grants Count tools, then closes; short of the
    /// price the store opens and the popup stays.
    void Purchase();
    /// The recycling button: the recycling screen, then Count and the price anew for what is
    /// still missing (closed once nothing is); not available yet, a hint.
    void OpenRecycling();

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton, _purchaseButton, _recyclingButton;
    Platform::ObjectRef<Platform::Image> _purchaseIcon, _toolIcon;
    Platform::ObjectRef<Platform::Text> _purchaseAmount, _counter;

protected:
    void OnLoaded(const Input& parameters) override;

private:
    void ShowValues();
    void AfterRecycling();

    Input _input;
    std::vector<Platform::Subscription> _actions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::NotEnoughToolsPopup, "Game.NotEnoughToolsPopup")
