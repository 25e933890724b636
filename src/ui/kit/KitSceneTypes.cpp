#include "ui/kit/KitSceneTypes.h"

#include "platform/audio/AudioSceneTypes.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/ui/TextSceneMembers.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/GiftBox.h"
#include "ui/kit/GoodJobHandler.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/ScreenTapDetector.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/UILayoutHelpers.h"
#include "ui/kit/Vfx.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI::KitSceneTypes {

void Register() {
    RegisterSceneObjectTypes();
    Platform::ComponentTypes::Register<Vfx>("Vfx", [](Platform::ReadOnlyMembers<Vfx>& m) {
        m.Property<std::vector<std::shared_ptr<Platform::AudioClip>>>("Clips", &Vfx::Clips, &Vfx::SetClips);
    });
    Platform::ComponentTypes::Register<GiftBox>("GiftBox", [](Platform::ReadOnlyMembers<GiftBox>& m) {
        m.Field("_renderer", &GiftBox::_renderer)
            .Field("_animator", &GiftBox::_animator)
            .Field("_idleVfx", &GiftBox::_idleVfx)
            .Field("_progressionTint", &GiftBox::_progressionTint)
            .Field("_topBound", &GiftBox::_topBound)
            .Field("_bottomBound", &GiftBox::_bottomBound);
    });
    Platform::ComponentTypes::Register<GoodJobHandler>("GoodJobHandler", [](Platform::ReadOnlyMembers<GoodJobHandler>& m) {
        m.Field("caption", &GoodJobHandler::caption).Field("captionKeys", &GoodJobHandler::captionKeys).Field("smiles", &GoodJobHandler::smiles).Field("confetti", &GoodJobHandler::confetti);
        m.Field("_minSmilesCount", &GoodJobHandler::_minSmilesCount).Field("_maxSmilesCount", &GoodJobHandler::_maxSmilesCount);
    });
    Platform::ComponentTypes::Register<RoundedRectSourceImage>("RoundedRectSourceImage", [](Platform::ReadOnlyMembers<RoundedRectSourceImage>& m) {
        m.Property<bool>("RaycastTarget", &RoundedRectSourceImage::RaycastTarget, &RoundedRectSourceImage::SetRaycastTarget)
            .Property<bool>("PreserveAspect", &RoundedRectSourceImage::PreserveAspect, &RoundedRectSourceImage::SetPreserveAspect);
    });
    Platform::ComponentTypes::Register<RoundedRectFillImage>("RoundedRectFillImage", [](Platform::ReadOnlyMembers<RoundedRectFillImage>& m) {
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
        m.Field("_timerText", &TextTimerView::_timerText)
            .Field("_format", &TextTimerView::_format)
            .Field("_syncVisibility", static_cast<bool TextTimerView::*>(&TimerView::_syncVisibility));
    });
    Platform::ComponentTypes::Register<ScreenTapDetector>("ScreenTapDetector");
    Platform::ComponentTypes::Register<WenButton>("WenButton", [](Platform::ReadOnlyMembers<WenButton>& m) {
        m.Property<bool>("Interactable", &WenButton::Interactable, &WenButton::SetInteractable);
    });
    Platform::ComponentTypes::Register<Localization::UIText>("Wendax.Localization.UIText", [](Platform::ReadOnlyMembers<Localization::UIText>& m) {
        Platform::TextMembers(m);
    });
    Platform::ComponentTypes::Register<Localization::LocalizedTextModule>(
        "Wendax.Localization.LocalizedTextModule", [](Platform::ReadOnlyMembers<Localization::LocalizedTextModule>& m) {
            m.Property<std::string>("Key", &Localization::LocalizedTextModule::Key,
                                    [](Localization::LocalizedTextModule& module, std::string key) { module.SetKey(std::move(key)); });
        });
    Platform::ComponentTypes::Register<HorizontalDynamicPadding>("HorizontalDynamicPadding", [](Platform::ReadOnlyMembers<HorizontalDynamicPadding>& m) {
        m.Field("singleElementPadding", &HorizontalDynamicPadding::singleElementPadding)
            .Field("multipleElementsPadding", &HorizontalDynamicPadding::multipleElementsPadding);
    });
}

}  // namespace Wendax::UI::KitSceneTypes
