#pragma once
// The popup the store opens after a bundle offer's rewards were granted: a shade and a title fade
// in, the bundle's new furniture and decoration items are revealed one after another in a
// scrolling grid, and tap-to-continue buttons close it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/DecorationUIItem.h"
#include "decor/PackCells.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "state/IAPBundleOfferSettings.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class DecorationLibrarySlot;
class IEntity;
class RedecorLibraryObject;

struct BundleOfferPackFeedbackPopupInput {
    IAPBundleOfferSettings BundleSettings;
};
struct BundleOfferPackFeedbackPopupOutput {};

/// Loaded as the scene "BundleOfferPackFeedbackPopup". Main thread.
class BundleOfferPackFeedbackPopup final
    : public Wendax::UIScreen<BundleOfferPackFeedbackPopup, BundleOfferPackFeedbackPopupInput, BundleOfferPackFeedbackPopupOutput> {
public:
    using Input = BundleOfferPackFeedbackPopupInput;
    using Output = BundleOfferPackFeedbackPopupOutput;
    static constexpr const char* SceneName = "BundleOfferPackFeedbackPopup";
    static constexpr float Duration = 0.3f;
    static constexpr Platform::Tweening::Ease FadeInEase = Platform::Tweening::Ease::OutQuad;
    /// Seconds the reveal waits after the views started growing.
    static constexpr float RevealWait = 0.6f;
    static constexpr float DelayPerView = 0.1f;

    /// One view the bundle shows: a furniture object or a decoration slot.
    struct Content {
        std::shared_ptr<RedecorLibraryObject> Furniture;
        std::shared_ptr<DecorationLibrarySlot> Decoration;
    };
    /// The views of the reward entities in reward order (missing entities and other kinds add
    /// none; unknown objects and slots are skipped).
    static std::vector<Content> ContentsOf(const std::vector<const IEntity*>& entities);
    /// Opens the popup (the store's opener).
    static void Open(const IAPBundleOfferSettings& bundle, std::function<void()> closed = {});

    void InternalClose();
    std::size_t ViewsCount() const { return _views.size(); }
    Platform::GameObject* View(std::size_t i) const { return i < _views.size() ? _views[i].Get() : nullptr; }
    bool Revealing() const { return _revealStep >= 0; }

    Platform::ObjectRef<Platform::Image> _shade;
    Platform::ObjectRef<Platform::GameObject> _title;
    std::vector<Platform::ObjectRef<Wendax::UI::WenButton>> _tapToContinueButtons;
    Platform::ObjectRef<Platform::ScrollRect> _scrollRect;
    Platform::ObjectRef<RedecorNewItem> _redecorNewItemTemplate;
    Platform::ObjectRef<DecorationUIItem> _decorationUIItemTemplate;
    Platform::ObjectRef<Platform::GridLayoutGroup> _newItemsGrid;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void Close(const Output& output) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

private:
    void AnimateIn();
    void BuildContents();
    void ShowButtons();
    void HideButtons();

    Input _input;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _views;
    std::vector<Platform::Subscription> _subscriptions;
    /// The reveal step under way (1 … 3), -1 once the buttons show or the popup closes.
    int _revealStep = -1;
    bool _closing = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::BundleOfferPackFeedbackPopup, "Game.BundleOfferPackFeedbackPopup")
