#pragma once
// The cardboard box a furniture slot may deliver its piece in: made from one of four named
// templates by the slot's size, fitted and turned to the slot, dropped from the sky onto a free
// spot of the floor, tapped open step by step (planks knocked off), and it tells the slot when its
// content should show. It holds no items and saves nothing.
#include <string>
#include <vector>

#include "gameplay/unpacking/boxes/Box.h"
#include "platform/core/Event.h"
#include "platform/data/Members.h"
#include "platform/math/Bounds.h"
#include "platform/render/Renderer.h"

namespace Game {

/// Scene component on the box's object; main thread.
class RedecorBox : public Box {
public:
    static constexpr const char* TallTemplate = "RedecorBox_Tall";
    static constexpr const char* LargeTemplate = "RedecorBoxL";
    static constexpr const char* SquareTemplate = "RedecorBoxS";
    static constexpr const char* DefaultTemplate = "RedecorBoxD";
    static constexpr const char* Layer = "FurnitureBox";
    static constexpr float MinFitScale = 0.6f;
    static constexpr float MaxFitScale = 1.2f;
    static constexpr float ShrinkFactor = 0.9f;
    static constexpr int ShrinkTries = 3;
    /// Taps are accepted again after this share of the drop.
    static constexpr float ClickDelayShare = 0.8f;

    struct PlankAnimation {
        Platform::ObjectRef<Platform::GameObject> plank;
        Platform::Vector3 direction;
        static void Describe(Platform::Members<PlankAnimation>& m);
    };
    struct PlankStep {
        std::vector<PlankAnimation> planksAnimations;
        bool started = false;
        static void Describe(Platform::Members<PlankStep>& m);
    };

    Platform::Event<RedecorBox&> ShouldShowContent;
    std::vector<PlankStep> _planksSteps;
    Platform::ObjectRef<Platform::Renderer> _boxRenderer;

    RedecorBox() = default;

    /// The template for a slot's bounds (width 2·extent x, depth 2·extent z, height 2·extent y).
    static const char* TemplateNameFor(const Platform::Bounds& placeholderBB);
    /// The suiting template cloned under `parrent`; null (logged once per name) when the
    /// templates lack it.
    static Platform::GameObject* InstantiateNeededBox(const Platform::Bounds& placeholderBB, Platform::Transform* parrent);

    /// At the bottom centre of `bb`, turned by −deltaAngle.y about the up axis and scaled to its
    /// size (the axes swapped when it stands across), each axis kept within 0.6–1.2 unless forced.
    void TransformForBounds(const Platform::Bounds& bb, Platform::Vector3 deltaAngle = {}, bool forceScaleToFitPlaceholder = false);
    /// Layer "FurnitureBox", closed; no items are looked for.
    void InitBox() override;
    /// Leaves a box that overlaps nothing where it stands (a floor category), else the nearest
    /// free floor place, else shrinks it up to three times for any free floor place; `focus`
    /// always gets the camera focus point. Whether a spot was found.
    bool MoveToClosestValidSnap(bool onTheFloorCategory, Platform::Vector3& focus);
    void ShowBoxWithAnimation(float delay, std::function<void()> onComplete) override;
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return _enableClick && Box::CanBeClicked(); }
    /// Once: ShouldShowContent, then the box squashes away.
    void ShowContent();
    /// The last open step shows the content instead of an item.
    void ShowNextStuff() override { ShowContent(); }
    bool IsEmpty() const override { return true; }
    Platform::Vector3 GetCameraFocusPosition() const;
    Platform::Bounds CurrentBoxBounds() const { return Bounds(); }
    /// Nothing of the box-overlap layers (triggers ignored) in the bounds shrunk to 0.9.
    static bool DoNotOverlapAnything(const Platform::Bounds& bb);
    void ShowNextPlanksAnimation();
    void ShowPlanksAnimation(PlankStep& planksStep);
    bool ClickEnabled() const { return _enableClick; }
    bool ContentShown() const { return _contentShown; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    bool _enableClick = true;
    bool _contentShown = false;
};

}  // namespace Game
