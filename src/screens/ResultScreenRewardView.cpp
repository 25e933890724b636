/*
 * Fills the reward's elements from an entity's view and builds the sequence that uncovers the
 * icon. Present decides by the interfaces the view implements, so an entity needs no type check
 * here, and the texts and the icon are chosen independently. DescriptionCaptionShown reads back
 * the active flag that Present set, which makes Present a precondition of its answer. Reveal
 * starts from whatever fill the silhouette has at that time. The tutorial step depends on the
 * entity alone and leaves the elements untouched.
 */
#include "screens/ResultScreenRewardView.h"

#include "economy/Entities.h"
#include "economy/EntityViews.h"
#include "economy/FeedbacksLibrary.h"
#include "platform/core/Console.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/ShiningRaysController.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

// The getter and setter hold an object reference and test it at each use, so the tween can outlive
// the component. The start value is the scale the object has when the tween reads it.
template <class T>
Tw::Tween ScaleOf(T& component, Vector3 scale, float duration) {
    Platform::ObjectRef<Platform::GameObject> object(&component.GetGameObject());
    return Tw::Tweens::To<Vector3>([object] { return object ? object->GetTransform().LocalScale() : Vector3::one; },
                                   [object](Vector3 value) {
                                       if (object) object->GetTransform().SetLocalScale(value);
                                   },
                                   scale, duration);
}

// An element without a RectTransform stays where it is, just as a null element is ignored.
void MoveTo(Platform::Component* element, Platform::Vector2 position) {
    if (!element) return;
    if (auto* rect = element->GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition(position);
}

}  // namespace

const std::map<std::string, std::string>& ResultScreenRewardView::UnlockMechanicsAnalyticsEventNames() {
    static const std::map<std::string, std::string> names = {{"wall_paint", "160_2lvl_paint_roller_open"},
                                                             {"wall_wallpaper", "200_3lvl_wallpaper_open"},
                                                             {"stains", "220_4lvl_stain_open"},
                                                             {"floor", "280_5lvl_floor_installation_open"}};
    return names;
}

void ResultScreenRewardView::Present(const IEntity* entity) {
    auto* view = entity ? entity->View() : nullptr;
    // A dynamic_cast of a null pointer yields null, so a null entity and a view without
    // IDescription take the same else branch.
    if (const auto* described = dynamic_cast<const IDescription*>(view)) {
        if (auto* caption = _descriptionCaption.Get()) {
            caption->GetGameObject().SetActive(true);
            caption->SetKey(described->NameKey());
        }
        if (auto* description = _description.Get()) description->SetKey(described->DescriptionKey());
    } else {
        if (auto* caption = _descriptionCaption.Get()) caption->GetGameObject().SetActive(false);
        if (auto* description = _description.Get()) description->SetKey(RewardDescriptionKey);
        // The positions are written in this branch alone. A described reward leaves both elements
        // at the places they already have.
        MoveTo(_description.Get(), _descriptionPosition);
        MoveTo(_nextButton.Get(), _nextButtonPosition);
    }
    // For a view without a sprite both images keep the sprite they had.
    if (const auto* sprite = dynamic_cast<const ISpriteView*>(view)) {
        for (auto* image : {_icon.Get(), _iconSilhouette.Get()}) {
            if (!image) continue;
            image->SetSprite(sprite->Icon());
            image->SetPreserveAspect(true);
        }
    }
}

bool ResultScreenRewardView::DescriptionCaptionShown() const {
    const auto* caption = _descriptionCaption.Get();
    return caption && caption->GetGameObject().ActiveSelf();
}

Tw::Sequence ResultScreenRewardView::Reveal(const void* id, float clearDuration) {
    auto sequence = Tw::Tweens::CreateSequence();
    // The callbacks run after this method has returned, so they capture copies of the references
    // and not the view itself.
    Platform::ObjectRef<Platform::Image> silhouette = _iconSilhouette;
    if (silhouette)
        sequence.Append(Tw::Tweens::To<float>([silhouette] { return silhouette ? silhouette->FillAmount() : 0.0f; },
                                              [silhouette](float value) {
                                                  if (silhouette) silhouette->SetFillAmount(value);
                                              },
                                              0.0f, clearDuration));
    else
        sequence.AppendInterval(clearDuration);
    // With a clearDuration of 0.3 the silhouette is clear at 0.3, the rays start at 0.6 and are
    // full at 0.9, the icon peaks at 1.1 and rests at 1.2. A missing silhouette is replaced by an
    // interval of equal length, so these times hold without one.
    sequence.AppendInterval(0.3f);
    Platform::ObjectRef<Wendax::UI::ShiningRaysController> rays = _raysController;
    sequence.AppendCallback([silhouette, rays] {
        if (silhouette) silhouette->GetGameObject().SetActive(false);
        if (rays) rays->SetEnabled(true);
    });
    if (auto* raysTransform = _rays.Get()) sequence.Append(ScaleOf(*raysTransform, Vector3::one, 0.3f).SetEase(Tw::Ease::OutBack));
    if (auto* container = _iconContainer.Get()) {
        sequence.Append(ScaleOf(*container, Vector3::one * 1.5f, 0.2f));
        sequence.AppendCallback([] {
            if (auto* feedbacks = FeedbacksLibrary::Instance())
                if (auto* levelUp = feedbacks->LevelUpReward()) levelUp->Play(nullptr, true);
        });
        sequence.Append(ScaleOf(*container, Vector3::one, 0.1f));
    }
    // The id lets the owner cancel the whole sequence: the reward stage passes itself, and its
    // KillTweens then reaches the reveal too.
    sequence.SetId(id);
    return sequence;
}

void ResultScreenRewardView::TrackMechanicTutorialStep(const IEntity* entity) {
    // Null and entities of other types both fail this cast, and an id that is not in the table
    // reports nothing.
    const auto* mechanic = dynamic_cast<const MechanicsEntity*>(entity);
    if (!mechanic) return;
    const auto& names = UnlockMechanicsAnalyticsEventNames();
    if (auto found = names.find(mechanic->Id); found != names.end()) TrackResultTutorialStep(found->second);
}

void TrackResultTutorialStep(const std::string& step) {
    Platform::Console::Log("Tutorial step " + step);
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(step);
}

}  // namespace Game
