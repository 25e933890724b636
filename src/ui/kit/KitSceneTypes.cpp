/*
 * Describes the kit's UI components for scene documents: the name of each type and the members a
 * document can carry. Register is the entry point; it runs the scene-object and framework
 * registrations first, then adds the remaining types one by one. `Field` binds a key to a data
 * member, while `Property` goes through a getter and a setter, so a conversion or a side effect
 * can take place. The strings belong to the document format and have to stay the same when C++
 * names change.
 */
#include "ui/kit/KitSceneTypes.h"

#include "framework/scene/FrameworkSceneTypes.h"
#include "platform/audio/AudioSceneTypes.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/TextSceneMembers.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GiftBox.h"
#include "ui/kit/GoodJobHandler.h"
#include "ui/kit/NotificationBadge.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/SceneHelpers.h"
#include "ui/kit/ScreenTapDetector.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/UILayoutHelpers.h"
#include "ui/kit/Vfx.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI::KitSceneTypes {

void Register() {
    // Covers the camera, drag, batching and ragdoll types, so a caller needs Register alone and
    // not both functions.
    RegisterSceneObjectTypes();
    Tovik::FrameworkSceneTypes::Register();
    Platform::ComponentTypes::Register<Vfx>("Vfx", [](Platform::ReadOnlyMembers<Vfx>& m) {
        // The clips are held by shared pointers, so one loaded clip can serve several effects.
        // They pass through SetClips, unlike the three fields after them.
        m.Property<std::vector<std::shared_ptr<Platform::AudioClip>>>("Clips", &Vfx::Clips, &Vfx::SetClips)
            .Field("_particleSystem", &Vfx::_particleSystem)
            .Field("_playOnEnable", &Vfx::_playOnEnable)
            .Field("_audioSource", &Vfx::_audioSource);
    });
    Platform::ComponentTypes::Register<ColorSchemeComponent>("ColorSchemeComponent", [](Platform::ReadOnlyMembers<ColorSchemeComponent>& m) {
        m.Field("_graphic", &ColorSchemeComponent::_graphic);
    });
    Platform::ComponentTypes::Register<ColorSchemeAnimator>("ColorSchemeAnimator", [](Platform::ReadOnlyMembers<ColorSchemeAnimator>& m) {
        m.Field("_colorSchemeComponent", &ColorSchemeAnimator::_colorSchemeComponent);
    });
    Platform::ComponentTypes::Register<AnimationVfxInvoker>("AnimationVfxInvoker",
                                                            [](Platform::ReadOnlyMembers<AnimationVfxInvoker>& m) { m.Field("_vfx", &AnimationVfxInvoker::_vfx); });
    Platform::ComponentTypes::Register<SpiralFollower>("SpiralFollower", [](Platform::ReadOnlyMembers<SpiralFollower>& m) {
        // No setter runs for these values. A range check or a cached result added to
        // SpiralFollower would miss what a document writes unless the entry became a `Property`.
        m.Field("_target", &SpiralFollower::_target)
            .Field("_timeScale", &SpiralFollower::_timeScale)
            .Field("_radius", &SpiralFollower::_radius)
            .Field("_circlingSpeed", &SpiralFollower::_circlingSpeed)
            .Field("_radiusCurvingSpeed", &SpiralFollower::_radiusCurvingSpeed)
            .Field("_height", &SpiralFollower::_height)
            .Field("_heightSpeed", &SpiralFollower::_heightSpeed)
            .Field("_followingEase", &SpiralFollower::_followingEase);
    });
    Platform::ComponentTypes::Register<UiFloater>("UiFloater", [](Platform::ReadOnlyMembers<UiFloater>& m) {
        m.Field("_radius", &UiFloater::_radius).Field("_time", &UiFloater::_time);
    });
    Platform::ComponentTypes::Register<Sparkable>("Sparkable", [](Platform::ReadOnlyMembers<Sparkable>& m) {
        // The four values are independent entries, so nothing here relates `_from` to `_to` or
        // checks the duration.
        m.Field("_from", &Sparkable::_from).Field("_to", &Sparkable::_to).Field("_duration", &Sparkable::_duration).Field("_ease", &Sparkable::_ease);
    });
    Platform::ComponentTypes::Register<Rotator3D>("Rotator3D", [](Platform::ReadOnlyMembers<Rotator3D>& m) {
        m.Field("_axes", &Rotator3D::_axes).Field("_angularSpeed", &Rotator3D::_angularSpeed);
    });
    Platform::ComponentTypes::Register<RectTransformMeshQuad>("RectTransformMeshQuad", [](Platform::ReadOnlyMembers<RectTransformMeshQuad>& m) {
        m.Field("_meshFilter", &RectTransformMeshQuad::_meshFilter)
            .Field("_rectTransform", &RectTransformMeshQuad::_rectTransform)
            .Field("_autoInit", &RectTransformMeshQuad::_autoInit);
    });
    Platform::ComponentTypes::Register<GiftBox>("GiftBox", [](Platform::ReadOnlyMembers<GiftBox>& m) {
        // These are the same six settings that GiftBox's copy constructor takes; progress, the
        // filled flag and the overlay intensity are left out as state of play. A new setting
        // belongs in both places, and a new reference in RemapReferences as well. The tint is
        // bound as a field, so writing it does not touch the material: Awake or the next SetFilled
        // applies it.
        m.Field("_renderer", &GiftBox::_renderer)
            .Field("_animator", &GiftBox::_animator)
            .Field("_idleVfx", &GiftBox::_idleVfx)
            .Field("_progressionTint", &GiftBox::_progressionTint)
            .Field("_topBound", &GiftBox::_topBound)
            .Field("_bottomBound", &GiftBox::_bottomBound);
    });
    Platform::ComponentTypes::Register<GoodJobHandler>("GoodJobHandler", [](Platform::ReadOnlyMembers<GoodJobHandler>& m) {
        // The key names follow the members exactly, which is why these four have no leading
        // underscore and the two counts do. Together they match what the copy constructor takes;
        // the last key and the confetti count stay out.
        m.Field("caption", &GoodJobHandler::caption).Field("captionKeys", &GoodJobHandler::captionKeys).Field("smiles", &GoodJobHandler::smiles).Field("confetti", &GoodJobHandler::confetti);
        // The maximum is exclusive: to show up to 5 smiles a document has to say 6.
        m.Field("_minSmilesCount", &GoodJobHandler::_minSmilesCount).Field("_maxSmilesCount", &GoodJobHandler::_maxSmilesCount);
    });
    Platform::ComponentTypes::Register<RoundedRectSourceImage>("RoundedRectSourceImage", [](Platform::ReadOnlyMembers<RoundedRectSourceImage>& m) {
        // Both flags go through their setters, so the image learns of a change instead of having
        // its data altered behind it.
        m.Property<bool>("RaycastTarget", &RoundedRectSourceImage::RaycastTarget, &RoundedRectSourceImage::SetRaycastTarget)
            .Property<bool>("PreserveAspect", &RoundedRectSourceImage::PreserveAspect, &RoundedRectSourceImage::SetPreserveAspect);
    });
    Platform::ComponentTypes::Register<RoundedRectFillImage>("RoundedRectFillImage", [](Platform::ReadOnlyMembers<RoundedRectFillImage>& m) {
        // The document stores the sprite's name, not the sprite. An empty name sets no sprite;
        // another name makes a new Sprite object on each write, so two images with the same name
        // do not share one.
        m.Property<std::string>("Sprite", &RoundedRectFillImage::SpriteName,
                                [](RoundedRectFillImage& image, std::string name) {
                                    image.SetSprite(name.empty() ? nullptr : std::make_shared<const Platform::Sprite>(std::move(name)));
                                })
            .Property<Platform::Color>("Color", &RoundedRectFillImage::GetColor, &RoundedRectFillImage::SetColor)
            .Property<bool>("RaycastTarget", &RoundedRectFillImage::RaycastTarget, &RoundedRectFillImage::SetRaycastTarget)
            .Property<float>("Radius", &RoundedRectFillImage::Radius, &RoundedRectFillImage::SetRadius)
            .Property<float>("Fill", &RoundedRectFillImage::Fill, &RoundedRectFillImage::SetFill);
    });
    Platform::ComponentTypes::Register<TextTimerView>("TextTimerView", [](Platform::ReadOnlyMembers<TextTimerView>& m) {
        // `_syncVisibility` is declared in the base TimerView, so its address has the type of a
        // TimerView member. The cast turns it into a TextTimerView member, the class this list is
        // built for.
        m.Field("_timerText", &TextTimerView::_timerText)
            .Field("_format", &TextTimerView::_format)
            .Field("_syncVisibility", static_cast<bool TextTimerView::*>(&TimerView::_syncVisibility));
    });
    // Has no member list, so a document can add the detector but not configure it here.
    Platform::ComponentTypes::Register<ScreenTapDetector>("ScreenTapDetector");
    Platform::ComponentTypes::Register<WenButton>("WenButton", [](Platform::ReadOnlyMembers<WenButton>& m) {
        // Uses SetInteractable, so a value from a document takes the same path as one set by code.
        m.Property<bool>("Interactable", &WenButton::Interactable, &WenButton::SetInteractable);
    });
    // The two localization types carry their namespace in the registered name, while the kit's own
    // types use the bare class name. A document has to use the matching form.
    Platform::ComponentTypes::Register<Localization::UIText>("Wendax.Localization.UIText", [](Platform::ReadOnlyMembers<Localization::UIText>& m) {
        // The text members come from the platform's shared list, so a key added there appears on
        // UIText without a change here.
        Platform::TextMembers(m);
    });
    Platform::ComponentTypes::Register<Localization::LocalizedTextModule>(
        "Wendax.Localization.LocalizedTextModule", [](Platform::ReadOnlyMembers<Localization::LocalizedTextModule>& m) {
            // Written through SetKey, with the string moved along, so the module can react to a
            // new key.
            m.Property<std::string>("Key", &Localization::LocalizedTextModule::Key,
                                    [](Localization::LocalizedTextModule& module, std::string key) { module.SetKey(std::move(key)); });
        });
    Platform::ComponentTypes::Register<NotificationBadgeView>("NotificationBadgeView", [](Platform::ReadOnlyMembers<NotificationBadgeView>& m) {
        // The type is the one thing a document sets on the badge view.
        m.Field("_notificationType", &NotificationBadgeView::_notificationType);
    });
    Platform::ComponentTypes::Register<HorizontalDynamicPadding>("HorizontalDynamicPadding", [](Platform::ReadOnlyMembers<HorizontalDynamicPadding>& m) {
        // Two separate paddings, both stored as given; choosing between them is left to the
        // component.
        m.Field("singleElementPadding", &HorizontalDynamicPadding::singleElementPadding)
            .Field("multipleElementsPadding", &HorizontalDynamicPadding::multipleElementsPadding);
    });
}

}  // namespace Wendax::UI::KitSceneTypes
