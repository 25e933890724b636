#include "platform/ui/UiSceneTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UiSceneTypes {

void Register() {
    ComponentTypes::Register<Camera>("Camera", [](Members<Camera>& m) {
        m.Property<bool>("Orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
            .Property<float>("OrthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
            .Property<float>("FieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
            .Property<float>("NearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
            .Property<float>("FarClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
            .Property<float>("Depth", &Camera::Depth, &Camera::SetDepth)
            .Property<int>("CullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
            .Property<CameraClearFlags>("ClearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
            .Property<Color>("BackgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
            .Property<bool>("Main", &Camera::IsMain, &Camera::SetMain);
    });
    ComponentTypes::Register<RectMask2D>("RectMask2D", [](Members<RectMask2D>&) {});
    ComponentTypes::Register<RectTransform>("RectTransform", [](Members<RectTransform>& m) {
        m.Property<Vector2>("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
            .Property<Vector2>("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
            .Property<Vector2>("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
            .Property<Vector2>("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
            .Property<Vector2>("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    });
    ComponentTypes::Register<Image>("Image", [](Members<Image>& m) {
        m.Property<std::string>("Sprite", &Image::SpriteName,
                                [](Image& image, std::string name) {
                                    image.SetSprite(name.empty() ? nullptr : std::make_shared<const Sprite>(std::move(name)));
                                })
            .Property<Color>("Color", &Image::GetColor, &Image::SetColor)
            .Property<bool>("RaycastTarget", &Image::RaycastTarget, &Image::SetRaycastTarget)
            .Property<bool>("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
    });
}

}  // namespace Platform::UiSceneTypes
