/*
 * Puts up in-level lessons when their moment comes and follows them until they are over. A step
 * answers IsTimeToShow, sets itself up in Show and, where its progress has to be polled, follows
 * it in UpdateVisibleTutorial. Clone duplicates the concrete step, and RemapReferences turns the
 * duplicate's wired references to the objects that belong to it. The skip-button and zoom steps
 * get their behaviour from two small bases and decide for themselves only when to start. The three
 * sorting steps can each name a following step, so one lesson can run through several of them.
 */
#pragma once
// The fifteen in-level tutorial steps a level designer places in a level scene, each wired to
// objects of that level. Their editor fields keep the names the level documents use.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "narrative/tutorials/AbstractTutorial.h"
#include "platform/core/Type.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/NarrativeSettings.h"

namespace Game {

// The forward declaration is enough because only a pointer is handed out here; code that reads the
// flags through it needs the full type.
class TutorialsData;

/// The player's tutorial flags, or null without a save.
TutorialsData* TutorialFlags();

/// How the steps open a narrative dialog set (without blurred background and skip button) and
/// learn that it closed; the dialogs screen unless replaced (tests). Process-wide.
struct LevelTutorialDialogs {
    using Opener = std::function<void(const NarrativeActionStepSettings&, std::function<void()> closed)>;
    // The opener is shared by all steps in the process and stays until another is set, so a test
    // that swaps it also affects whatever runs after it.
    static void SetOpener(Opener opener);
    // The callback may run long after Open has returned, so whatever it captures must outlive the
    // dialog or be owned by the callback itself. An opener that drops it leaves the calling step
    // without news of the closing.
    static void Open(const NarrativeActionStepSettings& dialogs, std::function<void()> closed);
};

class Tutorial_Box final : public AbstractTutorial {
public:
    Platform::ObjectRef<Box> box;
    bool IsTimeToShow() override;
    void Show() override;
    // Nothing is polled while this step is visible, so its end has to reach it by another route,
    // such as a listener. The same holds for the other steps that leave this method empty.
    void UpdateVisibleTutorial() override {}
    // Gives names and not just a yes or no, so a report can say which field is unwired. An empty
    // list means nothing is missing.
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_Box>(*this); }
    // Copying the step copies the reference as it stands, still naming the first step's box;
    // without this call the duplicate would act on that one. A reference field added to a step
    // needs its own line in that step's override.
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(box); }
};

class Tutorial_Stuff final : public AbstractTutorial {
public:
    Platform::ObjectRef<Box> box;
    Platform::ObjectRef<Stuff> stuff;
    Platform::ObjectRef<Platform::GameObject> stuffTarget;
    // Up and forward from the point it is added to: (2, 1, 0) becomes (2, 1.25, 0.75).
    static constexpr Platform::Vector3 HandOffset{0, 0.25f, 0.75f};

    // Only reports a private flag that starts false, so the step waits until its own code has seen
    // the stuff appear and set it.
    bool IsTimeToShow() override { return _stuffShown; }
    void Show() override;
    void UpdateVisibleTutorial() override;
    std::vector<std::string> MissingReferences() const override;

protected:
    void Start() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_Stuff>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(box);
        remap.Remap(stuff);
        remap.Remap(stuffTarget);
    }

private:
    bool _stuffShown = false;
    // Left out of RemapReferences because it is filled while the step runs and is not wired by the
    // designer.
    Platform::ObjectRef<StuffHint> _hint;
};

class Tutorial_Hint final : public AbstractTutorial {
public:
    Platform::ObjectRef<Box> box;
    Platform::ObjectRef<Stuff> tutorialStuff;
    Platform::ObjectRef<Platform::GameObject> tutorialTarget;
    // The step never announces its own moment, so waiting for this condition would never start it;
    // Show has to be called from elsewhere.
    bool IsTimeToShow() override { return false; }
    void Show() override;
    void UpdateVisibleTutorial() override {}
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_Hint>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(box);
        remap.Remap(tutorialStuff);
        remap.Remap(tutorialTarget);
    }

private:
    void ShowArc();
};

class Tutorial_PackBox final : public AbstractTutorial {
public:
    Platform::ObjectRef<PackBox> box;
    Platform::Vector3 handOffset;
    Platform::Vector3 boxHandOffset;
    // A designer's value of 8 reaches a clone only because the copy constructor names this field.
    // Dropped from that list, it would silently fall back to 5. The same goes for any editor field
    // added here.
    float delayPerTutorial = 5.0f;
    bool ShownHand = true;

    // Declaring a copy constructor suppresses the implicit default one, so it is asked for
    // explicitly. The copy constructor has to stay public because Clone reaches it through
    // std::make_unique.
    Tutorial_PackBox() = default;
    /// The editor fields only.
    Tutorial_PackBox(const Tutorial_PackBox& other)
        : AbstractTutorial(other), box(other.box), handOffset(other.handOffset), boxHandOffset(other.boxHandOffset),
          delayPerTutorial(other.delayPerTutorial), ShownHand(other.ShownHand) {}

    bool IsTimeToShow() override;
    void Show() override;
    void UpdateVisibleTutorial() override;

    // These three only read running state. A newly built step answers false here and -1 for the
    // time.
    bool TutorialShown() const { return _tutorialShown; }
    double ShowNextTutorialTime() const { return _showNextTutorialTime; }
    Stuff* ShownStuffHint() const { return _shownStuffHint.Get(); }

protected:
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_PackBox>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(box); }

private:
    void ShowNextHint();
    // Both attempts return a bool, so a caller can go on to the other kind of hint when one has
    // nothing to show.
    bool TryShowStuffHint();
    bool TryShowFurnitureHint();
    void ClearCurrentHint();
    void OnFurnitureStep();
    void OnObjectCompleted();

    // These lists are neither copied nor remapped: a clone starts with them empty and has to
    // gather the objects of its own level.
    std::vector<Platform::ObjectRef<Stuff>> _hintStuff;
    std::vector<Platform::ObjectRef<RecycleFurniture>> _recycleFurnitures;
    std::vector<Platform::ObjectRef<AnimatedRecycleFurniture>> _animatedRecycleFurnitures;
    Platform::ObjectRef<RenovationStage> _renovationStage;
    // Belongs to this one step. The copy constructor leaves it out, so a clone starts without a
    // subscription and has to listen to its stage itself.
    Platform::Subscription _stageListener;
    bool _tutorialShown = false;
    double _showNextTutorialTime = -1.0;
    Platform::ObjectRef<Stuff> _shownStuffHint;
};

class Tutorial_Hidden final : public AbstractTutorial {
public:
    Platform::ObjectRef<HiddenStuffBox> box;
    Platform::Vector3 handOffset;
    Platform::Vector3 boxHandOffset;
    bool ShownHand = true;
    bool IsTimeToShow() override;
    void Show() override;
    void UpdateVisibleTutorial() override;
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_Hidden>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(box); }

private:
    // This step relies on the implicit copy, so these three fields travel into a clone as they
    // are, and RemapReferences turns only the box. A clone therefore starts afresh only if it is
    // taken while they still hold their initial values.
    std::vector<Platform::ObjectRef<Stuff>> _hintStuff;
    Platform::ObjectRef<Stuff> _shown;
    bool _done = false;
};

class Tutorial_Drawer final : public AbstractTutorial {
public:
    Platform::ObjectRef<Stuff> tutorialStuff;
    bool onlyForDrawers = true;
    std::string _analyticsEvent;
    // Ready from the first time it is asked, so any further condition, such as onlyForDrawers or
    // _shouldShowTutorial, has to be applied later than this check.
    bool IsTimeToShow() override { return true; }
    void Show() override;
    void UpdateVisibleTutorial() override {}
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_Drawer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(tutorialStuff); }

private:
    bool _shouldShowTutorial = true;
};

/// What the two skip-button steps share; `House` looks for the stage above the step.
class SkipButtonTutorialBase : public AbstractTutorial {
public:
    // One Show serves both derived steps; they add only their own IsTimeToShow and Clone.
    void Show() override;
    void UpdateVisibleTutorial() override {}

protected:
    using AbstractTutorial::AbstractTutorial;
    // Static, so the lookup cannot depend on a step's fields, and both derived steps are given the
    // same button.
    static Platform::Transform* SkipButton();
    void Clicked();
};

class Tutorial_SkipButton final : public SkipButtonTutorialBase {
public:
    bool IsTimeToShow() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_SkipButton>(*this); }
};

class Tutorial_HouseSkipButton final : public SkipButtonTutorialBase {
public:
    bool IsTimeToShow() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_HouseSkipButton>(*this); }
};

/// What the two zoom steps share: the zoom seen first and the end on a change above 1. Only the
/// player's own zooms count: the room camera's moves to a box, a wall or the whole room would
/// otherwise end the lesson (or clear it before it starts) with nothing learnt.
class ZoomTutorialBase : public AbstractTutorial {
public:
    void Show() override;
    // The lesson ends on a change of value and not on an event, so the comparison has to be
    // repeated while the step is visible.
    void UpdateVisibleTutorial() override;
    // The change must exceed this limit: from a remembered 0.5, a zoom of 1.5 is a change of
    // exactly 1 and does not count, while 1.75 does.
    static constexpr float ZoomChange = 1.0f;

protected:
    using AbstractTutorial::AbstractTutorial;
    /// The net size change of the player's zooms on the level's room camera (0 without one).
    static float PlayerZoom();
    /// Remembers the zoom at the first call; later, whether the player has zoomed by more than 1
    /// since.
    bool ZoomedSinceFirstSeen();
    // The starting point is fixed by whoever first calls ZoomedSinceFirstSeen, so an early call
    // also counts zooms made before the step is visible. Since the zoom is a net figure, moving by
    // 0.75 and back again leaves a change of 0.
    float _rememberedZoom = 0.0f;
    // A separate flag is needed because 0 is a genuine zoom value and cannot double as "not yet
    // remembered".
    bool _zoomRemembered = false;
};

class Tutorial_Zoom final : public ZoomTutorialBase {
public:
    bool IsTimeToShow() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_Zoom>(*this); }
};

class Tutorial_HouseZoom final : public ZoomTutorialBase {
public:
    bool IsTimeToShow() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_HouseZoom>(*this); }
};

class Tutorial_SellFurniture final : public AbstractTutorial {
public:
    Platform::ObjectRef<RenovationPlaceholder> placeholder;
    Platform::Vector3 offset;
    bool IsTimeToShow() override;
    void Show() override;
    void UpdateVisibleTutorial() override {}
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_SellFurniture>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(placeholder); }

private:
    // Takes the model by reference, so the caller must already have found one; a missing model has
    // to be handled before this call.
    void ShowHand(RedecorModel& model);
};

// Keeps no running state of its own, so the implicit copy together with remapping the stain makes
// a complete duplicate.
class Tutorial_Stain final : public AbstractTutorial {
public:
    Platform::ObjectRef<RemovableStain> stain;
    bool IsTimeToShow() override;
    void Show() override;
    void UpdateVisibleTutorial() override {}
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_Stain>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(stain); }
};

class Tutorial_SortingOpenDrawer final : public AbstractTutorial {
public:
    Platform::ObjectRef<Door> _drawer;
    // Typed as the base class, so a step of any kind can follow, including those whose
    // IsTimeToShow is always false and which rely on being started this way or by other code.
    Platform::ObjectRef<AbstractTutorial> _nextTutorial;
    Platform::Vector3 _pointerOffset;

    Tutorial_SortingOpenDrawer() = default;
    /// The editor fields only.
    Tutorial_SortingOpenDrawer(const Tutorial_SortingOpenDrawer& other)
        : AbstractTutorial(other), _drawer(other._drawer), _nextTutorial(other._nextTutorial), _pointerOffset(other._pointerOffset) {}

    bool IsTimeToShow() override { return false; }
    void Show() override;
    void UpdateVisibleTutorial() override {}
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_SortingOpenDrawer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_drawer);
        remap.Remap(_nextTutorial);
    }

private:
    // Found while running and left out of the copy, as is the click subscription below, so a clone
    // collects its own doors and does not react to clicks through the first step's listener.
    std::vector<Platform::ObjectRef<Door>> _allDoors;
    Platform::Subscription _clicks;
};

class Tutorial_SortingDragStuff final : public AbstractTutorial {
public:
    Platform::ObjectRef<Stuff> _stuff;
    Platform::ObjectRef<Platform::GameObject> _target;
    Platform::ObjectRef<Platform::GameObject> _targetPosition;
    Platform::Vector3 handOffset;
    Platform::Vector3 handOffsetDestination;
    Platform::ObjectRef<AbstractTutorial> _nextTutorial;
    bool ShowEmojiOnComplete = true;
    // Fixed in code and shared by all steps of this type, so a designer cannot change it per
    // level; renaming the template means changing it here too.
    static constexpr const char* HintTemplate = "StuffHintSmall";

    bool IsTimeToShow() override { return false; }
    void Show() override;
    // Unlike the drawer step, this one has work to do on updates while it is visible.
    void UpdateVisibleTutorial() override;
    std::vector<std::string> MissingReferences() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_SortingDragStuff>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_stuff);
        remap.Remap(_target);
        remap.Remap(_targetPosition);
        remap.Remap(_nextTutorial);
    }

private:
    Platform::ObjectRef<StuffHint> _hint;
};

class Tutorial_SortingUIScreen final : public AbstractTutorial {
public:
    // A bare number, so the compiler cannot check that a level's value is one the step knows.
    std::int32_t _tutorialType = 0;
    Platform::ObjectRef<AbstractTutorial> _nextTutorial;

    Tutorial_SortingUIScreen() = default;
    // Names the editor fields and leaves out _closed, which gives the clone a flag of its own. An
    // implicit copy would share the pointer, and closing one step's screen would then mark the
    // other's as closed too.
    Tutorial_SortingUIScreen(const Tutorial_SortingUIScreen& other)
        : AbstractTutorial(other), _tutorialType(other._tutorialType), _nextTutorial(other._nextTutorial) {}

    // Of the three sorting steps, only this one has a condition of its own and can start without
    // being called by another.
    bool IsTimeToShow() override;
    void Show() override;
    void UpdateVisibleTutorial() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tutorial_SortingUIScreen>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_nextTutorial); }

private:
    // Held through a shared pointer so that a callback capturing the pointer, and not the step,
    // can still set the flag after the step has been destroyed.
    std::shared_ptr<bool> _closed = std::make_shared<bool>(false);
};

}  // namespace Game

// Used outside the namespace, hence the qualified types. Each step that can be placed in a level
// has its entry, while the two shared bases have none; a new step needs a line here as well as its
// own Clone.
PLATFORM_TYPE_NAME(Game::Tutorial_Box, "Game.Tutorial_Box")
PLATFORM_TYPE_NAME(Game::Tutorial_Stuff, "Game.Tutorial_Stuff")
PLATFORM_TYPE_NAME(Game::Tutorial_Hint, "Game.Tutorial_Hint")
PLATFORM_TYPE_NAME(Game::Tutorial_PackBox, "Game.Tutorial_PackBox")
PLATFORM_TYPE_NAME(Game::Tutorial_Hidden, "Game.Tutorial_Hidden")
PLATFORM_TYPE_NAME(Game::Tutorial_Drawer, "Game.Tutorial_Drawer")
PLATFORM_TYPE_NAME(Game::Tutorial_SkipButton, "Game.Tutorial_SkipButton")
PLATFORM_TYPE_NAME(Game::Tutorial_HouseSkipButton, "Game.Tutorial_HouseSkipButton")
PLATFORM_TYPE_NAME(Game::Tutorial_Zoom, "Game.Tutorial_Zoom")
PLATFORM_TYPE_NAME(Game::Tutorial_HouseZoom, "Game.Tutorial_HouseZoom")
PLATFORM_TYPE_NAME(Game::Tutorial_SellFurniture, "Game.Tutorial_SellFurniture")
PLATFORM_TYPE_NAME(Game::Tutorial_Stain, "Game.Tutorial_Stain")
PLATFORM_TYPE_NAME(Game::Tutorial_SortingOpenDrawer, "Game.Tutorial_SortingOpenDrawer")
PLATFORM_TYPE_NAME(Game::Tutorial_SortingDragStuff, "Game.Tutorial_SortingDragStuff")
PLATFORM_TYPE_NAME(Game::Tutorial_SortingUIScreen, "Game.Tutorial_SortingUIScreen")
