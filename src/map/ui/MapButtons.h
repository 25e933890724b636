#pragma once
// The buttons of the map hub's panels: store, catalogue, profile and vote share a base with a lock
// mark; the inbox button only hints that it is not available yet; the vote button's availability
// follows the vote settings; a small animator selects a button's background.
#include <functional>
#include <optional>

#include "map/ui/MapPins.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/kit/UIElementActivity.h"

namespace Platform {
class Canvas;
}

namespace Game {

/// The hub screen as its vote button reaches it.
class IVotePopupHost {
public:
    virtual ~IVotePopupHost() = default;
    /// Opens the vote popup; false while voting cannot be reached.
    virtual bool SetVotePopupActive(bool active) = 0;
};

/// Where a screen opened over a canvas goes: above its sorting order, in front of its plane.
struct CanvasLocation {
    std::optional<std::int32_t> SortingOrder;
    std::optional<float> PlaneDistance;
};

/// The nearest canvas among the element's parents: with override sorting, its order plus one and
/// its distance from the camera plane minus 10; else nothing.
CanvasLocation CanvasLocationAbove(const Platform::Component& element);

class RenovationMapButton : public Platform::Component, public Wendax::UI::IElementAvailable {
public:
    /// Interactable while available; the lock shows while not.
    void SetAvailable(bool isAvailable) override;
    bool Interactable() const;
    void SetInteractable(bool interactable);
    virtual void InvokeAction() = 0;

    Platform::ObjectRef<Platform::Button> _button;
    Platform::ObjectRef<Platform::GameObject> _lock;

protected:
    void Awake() override;
    void OnDestroy() override { _click.value.Reset(); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    NotCopied<Platform::Subscription> _click;
};

/// Opens the store over the button's canvas.
class RenovationMapStoreButton final : public MapUiCopyable<RenovationMapStoreButton, RenovationMapButton> {
public:
    void InvokeAction() override;
};

/// Opens the decoration catalogue.
class RenovationMapCatalogButton final : public MapUiCopyable<RenovationMapCatalogButton, RenovationMapButton> {
public:
    void InvokeAction() override;
};

/// Opens the player's profile through the opener the composition root installs.
class RenovationMapProfileButton final : public MapUiCopyable<RenovationMapProfileButton, RenovationMapButton> {
public:
    void InvokeAction() override;
    static void SetProfileScreenOpener(std::function<void()> opener);
};

/// Opens the vote popup through the hub screen.
class RenovationMapVoteButton final : public MapUiCopyable<RenovationMapVoteButton, RenovationMapButton> {
public:
    void InvokeAction() override;
    /// The hub screen, an IVotePopupHost.
    Platform::ObjectRef<Platform::Component> _mapScreen;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        RenovationMapButton::RemapReferences(remap);
        remap.Remap(_mapScreen);
    }
};

/// Opens the shown hub's inbox; a hub without one shows the hint "not_available_yet_key".
class RenovationMapInboxButton final : public MapUiCopyable<RenovationMapInboxButton, Platform::Component> {
public:
    /// Opens the shown hub's inbox; false when there is none. Installed by the composition root.
    using InboxOpener = std::function<bool()>;
    static void SetInboxOpener(InboxOpener opener);
    void InvokeSelectAction();
    Platform::ObjectRef<Platform::Button> _button;

protected:
    void Awake() override;
    void OnDestroy() override { _click.value.Reset(); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_button); }

private:
    NotCopied<Platform::Subscription> _click;
};

/// The vote button is available while voting is enabled in the settings; fixed for the screen's life.
class VoteButtonAvailabilityObserver final
    : public MapUiCopyable<VoteButtonAvailabilityObserver, Wendax::UI::UIElementAvailabilityObserver<RenovationMapVoteButton>> {
protected:
    bool IsAvailable() const override;
};

/// Selects a button's background: colour and offsets over 0.1 s on unscaled time.
class RenovationMapButtonAnimator final : public MapUiCopyable<RenovationMapButtonAnimator, Platform::Component> {
public:
    static constexpr float AnimationDuration = 0.1f;
    void Select();
    void Unselect();

    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::Color _selectedColor;
    Platform::Vector2 _selectedOffsetMin;
    Platform::Vector2 _selectedOffsetMax;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_back); }

private:
    void AnimateTo(Platform::Color color, Platform::Vector2 offsetMin, Platform::Vector2 offsetMax);
    Platform::Color _backDefaultColor;
};


}  // namespace Game

PLATFORM_TYPE_NAME(Game::RenovationMapButton, "Game.RenovationMapButton")
PLATFORM_TYPE_NAME(Game::RenovationMapStoreButton, "Game.RenovationMapStoreButton")
PLATFORM_TYPE_NAME(Game::RenovationMapCatalogButton, "Game.RenovationMapCatalogButton")
PLATFORM_TYPE_NAME(Game::RenovationMapProfileButton, "Game.RenovationMapProfileButton")
PLATFORM_TYPE_NAME(Game::RenovationMapVoteButton, "Game.RenovationMapVoteButton")
PLATFORM_TYPE_NAME(Game::RenovationMapInboxButton, "Game.RenovationMapInboxButton")
PLATFORM_TYPE_NAME(Game::VoteButtonAvailabilityObserver, "Game.VoteButtonAvailabilityObserver")
PLATFORM_TYPE_NAME(Game::RenovationMapButtonAnimator, "Game.RenovationMapButtonAnimator")
