#pragma once
// The stand-in recycling screen's view, a scene of its own from its document
// (assets/Local/RecyclingScreen.json): the first object's order slots, its processing skip and
// its tool slots, the touch blocker and the close button. The stand-in screen opens it and unloads
// it when it closes; its buttons do the screen's acts, and it shows the object's state after each.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/kit/WenButton.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Game {

class RecyclingObject;

/// Main thread.
class RecyclingScreenView final : public Platform::Component {
public:
    static constexpr const char* SceneName = "RecyclingScreen";
    /// The order slots and tool slots the document holds.
    static constexpr std::int32_t SlotsCount = 2;

    /// What the view's buttons ask of the screen.
    struct Acts {
        std::function<void(std::int32_t slot)> Load;
        std::function<void()> Skip;
        std::function<void(std::int32_t slot)> Claim;
        std::function<void()> Close;
    };

    /// Registers the document's builder with the screen documents.
    static void Register();
    /// Loads the view's scene with its acts; null, with nothing left loaded, without a registered
    /// document or with one that lacks an element (the builder logs which).
    static RecyclingScreenView* Open(Acts acts);
    /// Takes no more touches and unloads the scene; a second call does nothing.
    void Close();
    /// While it loads, the object's slots with their loaded and target amounts (a full one takes no
    /// touch); while it processes, the skip with its price (none: no skip); once ready, the tools
    /// with their amounts, those still to claim taking touches.
    void Show(const RecyclingObject& object, std::optional<std::int32_t> skipPrice);

    /// The elements the screen's tutorial parts point at; null when the document has none there.
    Platform::RectTransform* LoadSlot(std::int32_t slot) const;
    Platform::RectTransform* Skip() const;
    Platform::RectTransform* Tool(std::int32_t slot) const;

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton, _skipButton;
    std::vector<Platform::ObjectRef<Wendax::UI::WenButton>> _slotButtons, _toolButtons;
    std::vector<Platform::ObjectRef<Platform::Text>> _slotCounts, _toolNames;
    Platform::ObjectRef<Platform::Text> _skipPrice;
    /// Set by the builder when the document lacks an element.
    bool _contentMissing = false;

protected:
    void OnDestroy() override;

private:
    void Wire();
    static Platform::RectTransform* RectOf(const Platform::ObjectRef<Wendax::UI::WenButton>& button);

    Acts _acts;
    std::vector<Platform::Subscription> _clicks;
    bool _closed = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RecyclingScreenView, "Game.RecyclingScreenView")
