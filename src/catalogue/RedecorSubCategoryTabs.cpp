/*
 * Runs a row of sub-category tabs and the pulse of a cell's two buttons. The controller clones a
 * template for each sub-category; a click on a tab travels through the tab's own event to the
 * controller, which moves the active mark and raises the chosen tag. Disabling the controller
 * tears the row down, so Initialize has to run again to get a new one. The preview state gives its
 * pulses and transitions itself as id, and showing or hiding kills those still running.
 */
#include "catalogue/RedecorSubCategoryTabs.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;

// ---- RedecorSubCategoryTab

void RedecorSubCategoryTab::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_background);
    remap.Remap(_shadow);
    remap.Remap(_icon);
}

void RedecorSubCategoryTab::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { Select(); });
}

void RedecorSubCategoryTab::Initialize(const std::string& tag, std::shared_ptr<const Platform::Sprite> icon,
                                       const std::string&) {
    _tag = tag;
    if (auto* image = _icon.Get()) {
        image->SetSprite(std::move(icon));
        image->SetPreserveAspect(true);
    }
}

void RedecorSubCategoryTab::SetActive(bool isActive) {
    // The flag starts false, so SetActive(false) on a new tab returns here. The template's
    // background and shadow must therefore be off already, or unselected tabs would look active.
    if (_isActive == isActive) return;
    _isActive = isActive;
    if (auto* background = _background.Get()) background->GetGameObject().SetActive(isActive);
    if (auto* shadow = _shadow.Get()) shadow->GetGameObject().SetActive(isActive);
}

// ---- RedecorSubCategoryTabsController

void RedecorSubCategoryTabsController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_tabsRoot);
    remap.Remap(_tabTemplate);
}

void RedecorSubCategoryTabsController::Initialize(const std::vector<LibrarySubcategory>& subcategories,
                                                  const std::string& selectedTag) {
    auto* original = _tabTemplate.Get();
    if (!original) return;
    auto* root = _tabsRoot.Get();
    // Tabs are added to those already held; the row counts on OnDisable having emptied it before a
    // second call.
    for (const auto& subcategory : subcategories) {
        auto& tab = Platform::Object::Instantiate(*original, root ? &root->GetTransform() : nullptr);
        tab.GetGameObject().SetActive(true);
        tab.Initialize(subcategory.SubcategoryTag(), nullptr);
        _subscriptions.push_back(
            tab.Selected().Subscribe([this](RedecorSubCategoryTab& chosen) { OnTabSelected(chosen); }));
        _tabs.emplace_back(&tab);
        // The first selection is set directly and not through OnTabSelected, so TabSelected is not
        // raised for it. When no tag matches, no tab is selected.
        if (subcategory.SubcategoryTag() == selectedTag) {
            _selectedTab = &tab;
            tab.SetActive(true);
        }
    }
}

void RedecorSubCategoryTabsController::OnTabSelected(RedecorSubCategoryTab& tab) {
    // Picking the active tab again changes nothing and raises nothing.
    if (_selectedTab.Get() == &tab) return;
    if (auto* previous = _selectedTab.Get()) previous->SetActive(false);
    _selectedTab = &tab;
    tab.SetActive(true);
    // Raised last, so that a listener asking for SelectedTab already gets the new one.
    _tabSelected.Raise(*this, tab.Tag());
}

void RedecorSubCategoryTabsController::OnDisable() {
    // Dropped before the tabs are destroyed, so that none of them can still call back into the
    // controller.
    _subscriptions.clear();
    for (const auto& tab : _tabs)
        if (auto* held = tab.Get()) Platform::Object::Destroy(&held->GetGameObject());
    _tabs.clear();
    // The selection goes with its tab: a later choice must not touch a destroyed one.
    _selectedTab.Reset();
}

// ---- RedecorObjectCollectionItemPreviewState

void RedecorObjectCollectionItemPreviewState::KillTweens() { Tweens::Kill(this); }

// One round lasts 1 + 0.15 + 0.3 + 0.15 = 1.6 s. The middle step gets double time because it
// covers 0.10 of scale where the outer ones cover 0.05. The round ends at scale 1, so from the
// second round on the restart makes no jump.
void RedecorObjectCollectionItemPreviewState::Pulse(Platform::RectTransform& button) {
    auto& t = button.GetTransform();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(1.0f);
    sequence.Append(LocalScaleTo(t, Uniform(1.05f), AnimationDuration).SetEase(Ease::OutQuad));
    sequence.Append(LocalScaleTo(t, Uniform(0.95f), AnimationDuration * 2.0f).SetEase(Ease::InOutQuad));
    sequence.Append(LocalScaleTo(t, Uniform(1.0f), AnimationDuration).SetEase(Ease::OutQuad));
    sequence.SetLoops(-1, Platform::Tweening::LoopType::Restart).SetUpdate(true).SetId(this);
}

void RedecorObjectCollectionItemPreviewState::ShowImmediate() {
    ConfigurableDynamicElementStateBase::ShowImmediate();
    // Without this a second call would leave two pulses writing the same scale.
    KillTweens();
    if (auto* button = _purchaseButton.Get()) Pulse(*button);
    if (auto* button = _useButton.Get()) Pulse(*button);
}

void RedecorObjectCollectionItemPreviewState::HideImmediate() {
    ConfigurableDynamicElementStateBase::HideImmediate();
    KillTweens();
    // A pulse can be stopped anywhere between 0.95 and 1.05, so the scale is put back by hand.
    for (auto* button : {_useButton.Get(), _purchaseButton.Get()})
        if (button) button->GetTransform().SetLocalScale(Uniform(1.0f));
}

// Old tweens stop at once, but the showing itself waits in the returned sequence, so the caller
// decides when it happens. The result is always true.
bool RedecorObjectCollectionItemPreviewState::TryShow(Platform::Tweening::Tween& tween) {
    KillTweens();
    Platform::ObjectRef<RedecorObjectCollectionItemPreviewState> self(this);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback([self] {
        if (auto* state = self.Get()) state->ShowImmediate();
    });
    sequence.SetUpdate(true).SetId(this);
    tween = sequence;
    return true;
}

bool RedecorObjectCollectionItemPreviewState::TryHide(Platform::Tweening::Tween& tween) {
    KillTweens();
    Platform::ObjectRef<RedecorObjectCollectionItemPreviewState> self(this);
    auto sequence = Tweens::CreateSequence();
    bool first = true;
    for (auto* button : {_useButton.Get(), _purchaseButton.Get()}) {
        if (!button) continue;
        auto scale = LocalScaleTo(button->GetTransform(), Uniform(1.0f), AnimationDuration);
        // The first button present opens the step and the other joins it, so both settle within
        // the same 0.15 s, and one alone works as well.
        if (first)
            sequence.Append(scale);
        else
            sequence.Join(scale);
        first = false;
    }
    // The state is hidden only after the buttons have eased back to rest, which avoids a visible
    // snap.
    sequence.OnComplete([self] {
        if (auto* state = self.Get()) state->HideImmediate();
    });
    sequence.SetUpdate(true).SetId(this);
    tween = sequence;
    return true;
}

}  // namespace Game
