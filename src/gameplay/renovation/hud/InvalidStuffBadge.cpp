/*
 * Shows a badge above an item, follows it, and hides after a delayed fade or a tap. ShowForStuff
 * stores the camera, canvas and item, LateUpdate repositions the badge from them, and Hide drops
 * the link to the item.
 */
#include "gameplay/renovation/hud/InvalidStuffBadge.h"

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;

}  // namespace

InvalidStuffBadge::InvalidStuffBadge(const InvalidStuffBadge& other)
    : Platform::Component(other), IInvalidStuffBadge(other), image(other.image), text(other.text), tapDetector(other.tapDetector) {}

void InvalidStuffBadge::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(image);
    remap.Remap(text);
    remap.Remap(tapDetector);
}

void InvalidStuffBadge::ShowForStuff(Platform::GameObject& stuff, Platform::Canvas& canvas) {
    auto* level = Level::Current();
    auto* item = stuff.GetComponent<Stuff>();
    if (!level || !item) return;
    _camera = level->HudRoomCamera();
    _canvas = &canvas;
    _stuff = item;
    _linked = true;
    GetGameObject().SetActive(true);
    if (auto* detector = tapDetector.Get()) {
        detector->GetGameObject().SetActive(true);
        // Subscribed once and kept across showings, so one tap doesn't call Hide several times.
        if (!_tapSubscribed) _tap = detector->Tap.Subscribe([this] { Hide(); });
        _tapSubscribed = true;
    }
    // Placed at once, so the badge doesn't start at the last item's position.
    Place();
    StartFade();
}

void InvalidStuffBadge::StartFade() {
    Platform::ObjectRef<InvalidStuffBadge> self(this);
    for (Platform::Graphic* graphic : {static_cast<Platform::Graphic*>(image.Get()), static_cast<Platform::Graphic*>(text.Get())}) {
        if (!graphic) continue;
        // Stops the fade of an earlier showing, whose completion would otherwise hide this one
        // early.
        Tw::Tweens::Kill(graphic);
        graphic->SetColor(Platform::Color::white);
        auto fade = Wendax::UI::UITweens::AlphaTo(*graphic, 0.0f, FadeTime).SetDelay(FadeDelay).SetId(graphic);
        // One graphic alone ends the showing: the text, or the image when there is no text.
        if (graphic == text.Get() || !text.Get())
            fade.OnComplete([self] {
                if (self) self->Hide();
            });
    }
}

void InvalidStuffBadge::Place() {
    // A null item alone could also mean that nothing is being shown; this flag tells the two
    // apart.
    if (!_linked) return;
    auto* item = _stuff.Get();
    if (!item) {
        // The item went (packed, destroyed or unloaded): nothing is left to point at.
        Hide();
        return;
    }
    auto* camera = _camera.Get();
    auto* canvas = _canvas.Get();
    auto* rect = image.Get() ? image->GetComponent<Platform::RectTransform>() : nullptr;
    if (!camera || !canvas || !rect) return;
    const auto bounds = item->GetVisibleBounds();
    // The top centre of the item's bounds, raised by HeightAboveItem.
    const auto point = bounds.center + Platform::Vector3(0, bounds.extents.y + HeightAboveItem, 0);
    const auto onCanvas = Utils::WorldSpaceToCanvasSpace(*camera, *canvas, point);
    rect->SetAnchoredPosition({onCanvas.x, onCanvas.y});
}

void InvalidStuffBadge::LateUpdate() { Place(); }

void InvalidStuffBadge::Hide() {
    _stuff = nullptr;
    _linked = false;
    if (auto* detector = tapDetector.Get()) detector->GetGameObject().SetActive(false);
    GetGameObject().SetActive(false);
}

bool InvalidStuffBadge::IsShown() const { return _stuff.Get() && GetGameObject().ActiveInHierarchy(); }

void InvalidStuffBadge::OnDestroy() {
    // The fades carry the graphics as ids, not the badge, so each is stopped separately.
    if (auto* graphic = image.Get()) Tw::Tweens::Kill(graphic);
    if (auto* graphic = text.Get()) Tw::Tweens::Kill(graphic);
}

}  // namespace Game
