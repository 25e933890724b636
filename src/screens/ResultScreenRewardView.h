#pragma once
// What the progress and reward stages share: the reward's icon under a silhouette that clears to
// reveal it with rays and a bounce, its name and description, and the tutorial step of a newly
// opened game mechanic.
#include <map>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/ShiningRaysController.h"
#include "ui/kit/WenButton.h"

namespace Game {

class IEntity;

/// The reward's elements of a stage (set by the screen's layout). Main thread.
struct ResultScreenRewardView {
    static constexpr const char* RewardDescriptionKey = "progress_reward_description_key";
    /// Mechanic reward id -> the tutorial step its first show reports.
    static const std::map<std::string, std::string>& UnlockMechanicsAnalyticsEventNames();

    Platform::ObjectRef<Platform::RectTransform> _iconContainer;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Image> _iconSilhouette;
    Platform::ObjectRef<Wendax::UI::ShiningRaysController> _raysController;
    Platform::ObjectRef<Platform::RectTransform> _rays;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _descriptionCaption;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _description;
    /// Where the description and the next button go when the reward has no description of its own.
    Platform::Vector2 _descriptionPosition;
    Platform::ObjectRef<Wendax::UI::WenButton> _nextButton;
    Platform::Vector2 _nextButtonPosition;

    /// Name and description keys of a view that has them; else the description caption hidden,
    /// the description's key "progress_reward_description_key" and both description and next
    /// button at their alternative places. The view's icon, kept in proportion, in icon and
    /// silhouette. A null entity counts as one without description or icon.
    void Present(const IEntity* entity);
    /// The description caption is shown (the reward has a name of its own).
    bool DescriptionCaptionShown() const;
    /// One sequence on scaled time with `id`: the silhouette clears over `clearDuration`, 0.3 s
    /// later it hides and the rays start and scale in (0.3 s), then the icon swells to 1.5
    /// (0.2 s), the level-up feedback plays, and it settles back (0.1 s).
    Platform::Tweening::Sequence Reveal(const void* id, float clearDuration);
    /// Reports the step of a mechanic reward in the table; nothing for any other entity.
    static void TrackMechanicTutorialStep(const IEntity* entity);
};

/// The tutorial step through analytics, also logged as "Tutorial step <step>".
void TrackResultTutorialStep(const std::string& step);

}  // namespace Game
