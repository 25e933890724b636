#pragma once
// What scene documents name of the UI library.
namespace Platform::UiSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Camera  "Orthographic", "OrthographicSize", "FieldOfView", "NearClipPlane", "FarClipPlane",
///           "Depth", "CullingMask", "ClearFlags" (its number), "BackgroundColor", "Main"
///   RectMask2D
///   RectTransform "AnchorMin", "AnchorMax", "Pivot", "SizeDelta", "AnchoredPosition"
///   Image   "Sprite" (its name), "Color", "RaycastTarget", "PreserveAspect"
void Register();

}  // namespace Platform::UiSceneTypes
