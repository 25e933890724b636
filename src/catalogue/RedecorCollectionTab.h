#pragma once
// A category tab over the catalogue collection: the active tab shows its background raised and
// takes no taps; the others lie flat and raise TabSelected when tapped. Tweens have the tab as id.
// Main thread.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "ui/kit/WenButton.h"

namespace Game {

class RedecorCollectionTab : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;

    RedecorCollectionTab() = default;
    RedecorCollectionTab(const RedecorCollectionTab& other)
        : Component(other), _tabButton(other._tabButton), _icon(other._icon), _background(other._background) {}

    /// The icon at its native size; an active tab becomes inactive at once.
    void Initialize(std::shared_ptr<const Platform::Sprite> icon);
    /// Nothing when unchanged.
    void SetActive(bool active, bool animated);
    bool IsActive() const { return _isActive; }
    Platform::Event<RedecorCollectionTab&>& TabSelected() { return _tabSelected; }

    Platform::ObjectRef<Wendax::UI::WenButton> _tabButton;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Image> _background;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorCollectionTab>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(bool animated);
    void Hide(bool animated);
    void SetButtonInteractable(bool interactable);

    bool _isActive = true;
    Platform::RecordEvent<RedecorCollectionTab&> _tabSelected;
    Platform::Subscription _click;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorCollectionTab, "Game.RedecorCollectionTab")
