#pragma once
// A tuning overlay of a drag-and-scale gesture: an image on each active finger, one on the focus
// point, and a text with the focus point and the scale.
#include <cstdint>
#include <map>
#include <string>

#include "game/input/DragAndScaleGesture.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

/// Scene component on a UI element of a screen-space overlay canvas; main thread. It draws on the
/// focus-point and drag events (the scale shows in the text they write). Finger images are copies of the
/// template made under its own rectangle.
class DragAndScaleGestureDebug : public Platform::Component {
public:
    DragAndScaleGestureDebug() = default;
    DragAndScaleGestureDebug(const DragAndScaleGestureDebug& other);

    /// The scene's wiring; the overlay follows this gesture from now on.
    void SetGesture(DragAndScaleGesture* gesture);
    DragAndScaleGesture* Gesture() const { return _gesture.Get(); }
    void SetTouchImageTemplate(Platform::Image* image) { _touchImageTemplate = image; }
    void SetFocusPointImage(Platform::Image* image) { _focusPointImage = image; }
    void SetInfo(Platform::Text* text) { _info = text; }

    /// The finger images shown, by pointer id.
    const std::map<std::int32_t, Platform::ObjectRef<Platform::Image>>& TouchImages() const { return _touchImages; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DragAndScaleGestureDebug>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Draw(const IDragAndScaleEventArgs& e, bool showFocusPoint);
    void DrawPointers(const IDragAndScaleEventArgs& e);
    void DrawInfo(const IDragAndScaleEventArgs& e);
    /// Puts a UI element at a screen point, as a local point of the overlay's rectangle.
    void Place(Platform::Graphic& graphic, Platform::Vector2 screenPoint);
    Platform::RectTransform* OwnRect();

    Platform::ObjectRef<Platform::Image> _touchImageTemplate;
    Platform::ObjectRef<Platform::Image> _focusPointImage;
    Platform::ObjectRef<Platform::Text> _info;
    Platform::ObjectRef<DragAndScaleGesture> _gesture;
    std::map<std::int32_t, Platform::ObjectRef<Platform::Image>> _touchImages;
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    std::string _infoBuffer;
    Platform::Subscription _subscriptions[4];
    bool _awake = false;
};

}  // namespace Game
