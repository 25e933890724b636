/*
 * Turns a bundle's rewards into grid cells and plays their reveal and their exit. OnLoaded stores
 * the input, starts the shade and title, then builds the cells and launches a chain of nested
 * delayed calls that grows the cells, scrolls the grid and finally shows the buttons. The reveal
 * step ties this together: it is 1 to 3 while the chain runs, blocks the back button meanwhile,
 * and stops the chain when it turns negative. The chain's calls carry the popup as their id, so
 * Close can kill them before it starts the exit tweens.
 */
#include "catalogue/BundleOfferPackFeedbackPopup.h"

#include <string>

#include "catalogue/DecorationUIItem.h"
#include "decor/PackCells.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// The library hands out a plain pointer; shared_from_this turns it into shared ownership, so the
// content keeps the object alive. A missing library or an unknown hash gives null.
std::shared_ptr<RedecorLibraryObject> Furniture(std::int32_t hash) {
    auto* library = RedecorLibrary::Instance();
    auto* object = library ? library->GetObject(hash, false, true) : nullptr;
    return object ? object->shared_from_this() : nullptr;
}

std::shared_ptr<DecorationLibrarySlot> Decoration(std::int32_t hash) {
    auto* library = StuffLibrary::Instance();
    return library ? library->GetDecorationSlot(hash) : nullptr;
}

// The tween's id is the transform, not the popup, so Tweens::Kill(this) in Close does not reach
// it.
void Grow(Platform::Transform& t, float delay) {
    Wendax::UI::UITweens::LocalScaleTo(t, Platform::Vector3::one, 0.3f).SetDelay(delay).SetEase(Ease::OutBack).SetUpdate(true).SetId(&t);
}

}  // namespace

// Each entry has exactly one of its two pointers set, and BuildContents relies on that to choose
// the template. Repeated hashes are kept: a furniture pack listing A, A and an unknown hash yields
// two entries for A and nothing for the third.
std::vector<BundleOfferPackFeedbackPopup::Content> BundleOfferPackFeedbackPopup::ContentsOf(const std::vector<const IEntity*>& entities) {
    std::vector<Content> contents;
    const auto furniture = [&](std::int32_t hash) {
        if (auto object = Furniture(hash)) contents.push_back({std::move(object), nullptr});
    };
    const auto decoration = [&](std::int32_t hash) {
        if (auto slot = Decoration(hash)) contents.push_back({nullptr, std::move(slot)});
    };
    for (const auto* entity : entities) {
        if (!entity) continue;
        if (const auto* bundle = dynamic_cast<const FurnitureItemsBundleEntity*>(entity)) {
            if (bundle->Pack)
                for (auto hash : bundle->Pack->Items) furniture(hash);
        } else if (const auto* pack = dynamic_cast<const DecorationItemsBundleEntity*>(entity)) {
            if (pack->Pack)
                for (auto hash : pack->Pack->Items) decoration(hash);
        } else if (const auto* item = dynamic_cast<const FurnitureEntity*>(entity)) {
            if (item->FurnitureObject) {
                // The entity may hold a furniture object of another class, which is skipped. The
                // pointer is const, so shared_from_this gives a shared pointer to const, and the
                // cast restores the type Content holds.
                const auto* object = dynamic_cast<const RedecorLibraryObject*>(item->FurnitureObject);
                if (object) contents.push_back({std::const_pointer_cast<RedecorLibraryObject>(object->shared_from_this()), nullptr});
            }
        } else if (const auto* slot = dynamic_cast<const DecorationItemEntity*>(entity)) {
            // The slot is looked up again by its hash, so one that the library does not know adds
            // nothing.
            if (slot->DecorationSlot) decoration(slot->DecorationSlot->GuidHash);
        }
    }
    return contents;
}

void BundleOfferPackFeedbackPopup::Open(const IAPBundleOfferSettings& bundle, std::function<void()> closed) {
    Input input;
    input.BundleSettings = bundle;
    // Both outcomes end in the closed callback, so the caller can continue even when the popup
    // fails to open.
    TryShow(
        SceneName, std::move(input),
        [closed](const Output&) {
            if (closed) closed();
        },
        [closed] {
            Platform::Console::LogError(std::string(SceneName) + ": the popup did not open.");
            if (closed) closed();
        });
}

void BundleOfferPackFeedbackPopup::Awake() {
    UIScreen::Awake();
    for (const auto& ref : _tapToContinueButtons)
        if (auto* button = ref.Get()) _subscriptions.push_back(button->OnClick().Subscribe([this] { InternalClose(); }));
}

void BundleOfferPackFeedbackPopup::OnLoaded(const Input& input) {
    // Must come before BuildContents, which reads the rewards from the stored copy.
    _input = input;
    if (auto* canvas = GetCanvas()) canvas->SetPlaneDistance(0.0f);
    _views.clear();
    UIScreen::OnLoaded(input);
    AnimateIn();
    BuildContents();
}

void BundleOfferPackFeedbackPopup::HideButtons() {
    for (const auto& ref : _tapToContinueButtons)
        if (auto* button = ref.Get()) button->GetGameObject().SetActive(false);
}

void BundleOfferPackFeedbackPopup::AnimateIn() {
    HideButtons();
    if (auto* shade = _shade.Get()) {
        // The scene's alpha is read before it is zeroed, because it is the target of the fade; in
        // the other order the shade would stay invisible.
        const float alpha = shade->GetColor().a;
        shade->SetColor(shade->GetColor().WithAlpha(0));
        Wendax::UI::UITweens::AlphaTo(*shade, alpha, Duration).SetEase(FadeInEase).SetUpdate(true).SetId(this);
    }
    if (auto* title = _title.Get()) {
        auto& t = title->GetTransform();
        t.SetLocalScale(Platform::Vector3::zero);
        Grow(t, 0.2f);
    }
}

void BundleOfferPackFeedbackPopup::BuildContents() {
    HideButtons();
    // Owns the entities while the raw pointers beside it are in use. Growing this vector moves
    // only the unique pointers, so the addresses already collected stay valid. A null entity is
    // passed on and skipped by ContentsOf.
    std::vector<std::unique_ptr<IEntity>> owned;
    std::vector<const IEntity*> entities;
    for (const auto& reward : _input.BundleSettings._rewards) {
        owned.push_back(EntitiesHelper::GetEntity(reward));
        entities.push_back(owned.back().get());
    }
    auto* grid = _newItemsGrid.Get();
    auto* canvas = GetCanvas();
    const int sorting = canvas ? canvas->SortingOrder() : 0;
    for (const auto& content : ContentsOf(entities)) {
        // Without a grid no view is made, but the reveal still runs, so the buttons appear and the
        // popup can be closed.
        if (!grid) break;
        auto& parent = grid->GetGameObject().GetTransform();
        if (content.Furniture) {
            auto* original = _redecorNewItemTemplate.Get();
            // A missing template drops only the contents of its kind; the others are still shown.
            if (!original) continue;
            auto& copy = Platform::Object::Instantiate(original->GetGameObject(), &parent);
            if (auto* view = copy.GetComponent<RedecorNewItem>()) view->InitContent(content.Furniture, Platform::Vector3::zero, false, true, true);
            _views.emplace_back(&copy);
        } else {
            auto* original = _decorationUIItemTemplate.Get();
            if (!original) continue;
            auto& copy = Platform::Object::Instantiate(original->GetGameObject(), &parent);
            if (auto* cell = copy.GetComponent<DecorationUIItem>()) {
                cell->Init(content.Decoration, sorting, false);
                cell->SetShowTierBg(false);
                cell->StartLoadingIfNeeded();
            }
            _views.emplace_back(&copy);
        }
    }
    for (const auto& ref : _views)
        if (auto* view = ref.Get()) view->SetActive(false);
    // The reveal: activate every view at scale zero now, grow them from the next frame on.
    _revealStep = 1;
    if (auto* title = _title.Get()) title->SetActive(true);
    for (const auto& ref : _views)
        if (auto* view = ref.Get()) {
            view->GetTransform().SetLocalScale(Platform::Vector3::zero);
            view->SetActive(true);
        }
    const Platform::ObjectRef<BundleOfferPackFeedbackPopup> self(this);
    Tweens::DelayedCall(0, [self] {
        auto* popup = self.Get();
        // Stops here if the popup was destroyed or began closing before this call came due. The
        // nested calls repeat the test, since each runs later.
        if (!popup || popup->_revealStep < 0) return;
        popup->_revealStep = 2;
        // The index sets the stagger: the first view starts after 0.1 s and the fifth after 0.5 s.
        // A view that is gone leaves its time slot empty.
        for (std::size_t i = 0; i < popup->_views.size(); ++i)
            if (auto* view = popup->_views[i].Get())
                Wendax::UI::UITweens::LocalScaleTo(view->GetTransform(), Platform::Vector3::one, 0.5f)
                    .SetDelay(DelayPerView * static_cast<float>(i + 1))
                    .SetEase(Ease::OutBack)
                    .SetUpdate(true)
                    .SetId(popup);
        // The wait of 0.6 s is the first view's 0.1 s delay plus its 0.5 s growth, so scrolling
        // begins just as that view reaches full size.
        Tweens::DelayedCall(RevealWait, [self] {
            auto* shown = self.Get();
            if (!shown || shown->_revealStep < 0) return;
            shown->_revealStep = 3;
            // The scroll and the wait for the buttons both last 0.1 s per view. With five views
            // the last one is full at 1.0 s and the buttons come at 1.1 s; with none the scroll is
            // skipped and the buttons come right after the 0.6 s wait.
            const auto n = static_cast<float>(shown->_views.size());
            if (auto* scroll = shown->_scrollRect.Get(); scroll && n > 0)
                Tweens::To<float>([scroll] { return scroll->VerticalNormalizedPosition(); },
                                  [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, 0.0f, DelayPerView * n)
                    .SetEase(Ease::InOutQuad)
                    .SetUpdate(true)
                    .SetId(shown);
            Tweens::DelayedCall(DelayPerView * n, [self] {
                if (auto* last = self.Get(); last && last->_revealStep >= 0) last->ShowButtons();
            }, true).SetId(shown);
        }, true).SetId(popup);
    }, true).SetId(this);
}

void BundleOfferPackFeedbackPopup::ShowButtons() {
    // Ends the reveal, which lets the back button close the popup from here on.
    _revealStep = -1;
    for (const auto& ref : _tapToContinueButtons)
        if (auto* button = ref.Get()) {
            button->SetInteractable(true);
            auto& t = button->GetTransform();
            // Scaled to zero before activation, so the button never appears at full size ahead of
            // its growth.
            t.SetLocalScale(Platform::Vector3::zero);
            button->GetGameObject().SetActive(true);
            Grow(t, 0.0f);
        }
}

void BundleOfferPackFeedbackPopup::InternalClose() { Close({}); }

void BundleOfferPackFeedbackPopup::Close(const Output& output) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // Must precede the tweens below: they carry the same id and would be killed along with the
    // reveal.
    Tweens::Kill(this);
    for (const auto& ref : _views)
        if (auto* view = ref.Get(); view && view->ActiveSelf())
            Wendax::UI::UITweens::LocalScaleTo(view->GetTransform(), Platform::Vector3::zero, 0.2f).SetEase(Ease::InBack).SetUpdate(true).SetId(this);
    for (const auto& ref : _tapToContinueButtons)
        if (auto* button = ref.Get()) {
            // Blocks further taps while the button shrinks.
            button->SetInteractable(false);
            auto* object = &button->GetGameObject();
            Wendax::UI::UITweens::LocalScaleTo(button->GetTransform(), Platform::Vector3::zero, 0.2f)
                .SetEase(Ease::InBack)
                .SetUpdate(true)
                .SetId(this)
                .OnComplete([ref = Platform::ObjectRef<Platform::GameObject>(object)] {
                    if (auto* hidden = ref.Get()) hidden->SetActive(false);
                });
        }
    _revealStep = -1;
    if (auto* title = _title.Get())
        Wendax::UI::UITweens::LocalScaleTo(title->GetTransform(), Platform::Vector3::zero, 0.2f)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(this)
            .OnComplete([ref = Platform::ObjectRef<Platform::GameObject>(title)] {
                if (auto* hidden = ref.Get()) hidden->SetActive(false);
            });
    const Platform::ObjectRef<BundleOfferPackFeedbackPopup> self(this);
    const auto done = [self, output] {
        // Names the base version on purpose: the override would return at once, as the closing
        // flag is already set.
        if (auto* popup = self.Get()) popup->UIScreen::Close(output);
    };
    if (auto* shade = _shade.Get()) {
        // The shade's 0.3 s fade outlasts the 0.2 s shrinking, so the screen closes after the
        // other exit tweens have ended. Without a shade it closes immediately.
        Wendax::UI::UITweens::AlphaTo(*shade, 0.0f, Duration).SetEase(FadeInEase).SetUpdate(true).SetId(this).OnComplete(done);
        return;
    }
    done();
}

void BundleOfferPackFeedbackPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    if (Interactable() && !Revealing())
        InternalClose();
    else
        Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void BundleOfferPackFeedbackPopup::OnDestroy() {
    // The click handlers capture this popup directly, so their subscriptions are dropped before
    // the base tears down.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

}  // namespace Game
