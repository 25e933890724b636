#include "platform/ui/UiSceneTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectMask2D.h"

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
}

}  // namespace Platform::UiSceneTypes
