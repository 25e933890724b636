#pragma once
// Popups that tell the player something and close: a decoration pack that does not suit the
// room, the result screen's currency bonus explained, and the one-time wall painting hint.
#include <functional>

#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/InventoryPackType.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "framework/BackButtonPressedEventResult.h"
#include "ui/screens/UIScreen.h"

namespace Game {

/// Shared by the three: the in-animation on load; closing plays the out-animation (when there is
/// one) and then closes once. Back presses are suppressed while not interactable and close the
/// popup as its no or close button would once it is.
template <class TScreen, class TInput, class TResult>
class NoticePopup : public Wendax::UIScreen<TScreen, TInput, TResult> {
    using Base = Wendax::UIScreen<TScreen, TInput, TResult>;

public:
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _animation;
    bool _contentMissing = false;

    void Close(const TResult& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

protected:
    /// The base load step and the in-animation; false when the popup closed for missing content.
    bool Load(const TInput& parameters);
    /// A click that closes with `result` while the popup is open.
    void CloseOn(Wendax::UI::WenButton* button, TResult result);

private:
    bool _closing = false;
    std::vector<Platform::Subscription> _clicks;
};

// The shared scheme, defined here so that popups of other folders derive from it.

template <class TScreen, class TInput, class TResult>
inline bool NoticePopup<TScreen, TInput, TResult>::Load(const TInput& parameters) {
    if (_contentMissing) {
        Base::Close(TResult{});
        return false;
    }
    Base::OnLoaded(parameters);
    if (auto* animation = _animation.Get()) {
        this->SetInteractable(false);
        Platform::ObjectRef<TScreen> self(static_cast<TScreen*>(this));
        animation->Prepare();
        animation->AnimateIn(0, [self] {
            if (self && !self->_closing) self->SetInteractable(true);
        });
    }
    return true;
}

template <class TScreen, class TInput, class TResult>
inline void NoticePopup<TScreen, TInput, TResult>::CloseOn(Wendax::UI::WenButton* button, TResult result) {
    if (!button) return;
    Platform::ObjectRef<TScreen> self(static_cast<TScreen*>(this));
    _clicks.push_back(button->OnClick().Subscribe([self, result] {
        if (self) self->Close(result);
    }));
}

template <class TScreen, class TInput, class TResult>
inline void NoticePopup<TScreen, TInput, TResult>::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (this->Interactable()) Close(TResult{});
}

template <class TScreen, class TInput, class TResult>
inline void NoticePopup<TScreen, TInput, TResult>::Close(const TResult& result) {
    if (_closing) return;
    _closing = true;
    this->ClosingStarted();
    for (auto& click : _clicks) click.Reset();
    auto* animation = _animation.Get();
    if (!animation) {
        Base::Close(result);
        return;
    }
    Platform::ObjectRef<TScreen> self(static_cast<TScreen*>(this));
    animation->AnimateOut(0, [self, result] {
        if (self) self->Base::Close(result);
    });
}

struct InvalidBoosterPopupInput {
    InventoryPackType PackType = InventoryPackType::None;
};
struct InvalidBoosterPopupOutput {
    bool OpenPack = false;
};

/// Loaded as the scene "InvalidBoosterPopup": yes opens the pack anyway, no does not.
class InvalidBoosterPopup final : public NoticePopup<InvalidBoosterPopup, InvalidBoosterPopupInput, InvalidBoosterPopupOutput> {
public:
    using Input = InvalidBoosterPopupInput;
    using Output = InvalidBoosterPopupOutput;
    static constexpr const char* SceneName = "InvalidBoosterPopup";

    static void Open(InventoryPackType packType, std::function<void(bool openPack)> closed);
    /// Only its two buttons answer it.
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Wendax::UI::WenButton> _yesButton, _noButton;

protected:
    /// The pack's big icon and title when it has a descriptor; else the view's.
    void OnLoaded(const Input& parameters) override;
};

/// Loaded as the scene "ResultBonusInfoPopup"; its close button and touch blocker close it.
class ResultBonusInfoPopup final : public NoticePopup<ResultBonusInfoPopup, std::any, std::any> {
public:
    static constexpr const char* SceneName = "ResultBonusInfoPopup";
    static void Open(std::function<void()> closed = {});

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton, _touchBlocker;

protected:
    void OnLoaded(const std::any& parameters) override;
};

/// Loaded as the scene "WallPaintingInfoPopup" at plane distance 500; closing clears the pending
/// hint (PaintPopup) before the out-animation, so it never shows again.
class WallPaintingInfoPopup final : public NoticePopup<WallPaintingInfoPopup, std::any, std::any> {
public:
    static constexpr const char* SceneName = "WallPaintingInfoPopup";
    static void Open(std::function<void()> closed = {});
    void Close(const std::any& result) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton, _touchBlocker;

protected:
    void OnLoaded(const std::any& parameters) override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::InvalidBoosterPopup, "Game.InvalidBoosterPopup")
PLATFORM_TYPE_NAME(Game::ResultBonusInfoPopup, "Game.ResultBonusInfoPopup")
PLATFORM_TYPE_NAME(Game::WallPaintingInfoPopup, "Game.WallPaintingInfoPopup")
