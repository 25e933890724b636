/*
 * Runs a tab's two looks by scaling its background vertically and switching its button. A tap only
 * raises the event; the tab does not activate itself, so a listener has to call SetActive. With
 * animation the button switches when the tween ends, otherwise at once.
 */
#include "catalogue/RedecorCollectionTab.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/UITweens.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

void RedecorCollectionTab::Awake() {
    Platform::ObjectRef<RedecorCollectionTab> self(this);
    if (auto* button = _tabButton.Get())
        _click = button->OnClick().Subscribe([self] {
            if (self) self->_tabSelected.Raise(*self);
        });
}

void RedecorCollectionTab::Initialize(std::shared_ptr<const Platform::Sprite> icon) {
    if (auto* image = _icon.Get()) {
        // Without an icon the image keeps its size and loses its sprite. The size is read first
        // because the pointer is moved away below.
        if (icon)
            if (auto* rect = image->GetGameObject().GetComponent<Platform::RectTransform>())
                rect->SetSizeDelta({icon->GetRect().width, icon->GetRect().height});
        image->SetSprite(std::move(icon));
    }
    // The flag starts out true, so the first Initialize also lays the tab flat and makes its
    // button tappable.
    if (_isActive) {
        _isActive = false;
        Hide(false);
    }
}

void RedecorCollectionTab::SetActive(bool active, bool animated) {
    if (_isActive == active) return;
    _isActive = active;
    if (active) Show(animated);
    else Hide(animated);
}

void RedecorCollectionTab::SetButtonInteractable(bool interactable) {
    if (auto* button = _tabButton.Get()) button->SetInteractable(interactable);
}

void RedecorCollectionTab::Show(bool animated) {
    // Ends a hide still running, so that two tweens do not work on the same scale.
    Tweens::Kill(this);
    GetGameObject().SetActive(true);
    auto* background = _background.Get();
    // A missing background has nothing to animate, so the button switches at once.
    if (!animated || !background) {
        if (background) background->GetTransform().SetLocalScale({1, 1, 1});
        SetButtonInteractable(false);
        return;
    }
    Platform::ObjectRef<RedecorCollectionTab> self(this);
    // Until this completes the button keeps its previous setting, so a tab being raised can still
    // report taps for 0.2 seconds.
    Wendax::UI::UITweens::LocalScaleTo(background->GetTransform(), {1, 1, 1}, AnimationDuration)
        .SetEase(Ease::OutBack)
        .SetId(this)
        .OnComplete([self] {
            if (self) self->SetButtonInteractable(false);
        });
}

void RedecorCollectionTab::Hide(bool animated) {
    Tweens::Kill(this);
    auto* background = _background.Get();
    if (!animated || !background) {
        // Only the height goes to zero; the width stays, so the background rises again from a flat
        // line.
        if (background) background->GetTransform().SetLocalScale({1, 0, 1});
        SetButtonInteractable(true);
        return;
    }
    Platform::ObjectRef<RedecorCollectionTab> self(this);
    // The button takes taps again only once the background is flat.
    Wendax::UI::UITweens::LocalScaleTo(background->GetTransform(), {1, 0, 1}, AnimationDuration)
        .SetEase(Ease::InBack)
        .SetId(this)
        .OnComplete([self] {
            if (self) self->SetButtonInteractable(true);
        });
}

void RedecorCollectionTab::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_tabButton);
    remap.Remap(_icon);
    remap.Remap(_background);
}

void RedecorCollectionTab::OnDestroy() { Tweens::Kill(this); }

}  // namespace Game
