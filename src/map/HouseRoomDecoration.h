#pragma once
// The renovation object that ends a house room: its decoration boxes, the progress over their
// items (the first box's base slots, then the extra decoration past them), which of the room's
// decoration, extra and finish buttons show, and the finish routine that hands the finished
// room to the house.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "catalogue/DecorationUICatalogBox.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "map/HomeRoom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Box;
class DecorationControls;
class GeneratedStuffData;
struct SnapResult;

/// Scene component in a room stage (or added by the stage); main thread. It never completes by
/// itself: the room ends through its finish button.
class HouseRoomDecoration : public AbstractRenovationObject, public IHouseRoomDecoration {
public:
    /// Seconds the finish routine waits after the room's effect.
    static constexpr float FinishWait = 1.75f;
    /// Delay of the extra button after the finish button.
    static constexpr float ExtraButtonDelay = 0.25f;

    /// One box as the progress formulas read it.
    struct BoxCounts {
        std::int32_t Slots = 0;
        std::int32_t Unpacked = 0;
        std::int32_t Total = 0;
        bool Completed = false;
    };
    /// Unpacked items of the first box over the base slots, clamped; 0 without boxes.
    static float DecorationProgressOf(const std::vector<BoxCounts>& boxes, std::int32_t boxSlots);
    /// Over the boxes of at least base + extra slots: the first box's items past the base slots
    /// over its items past them, a later box's unpacked over its total; the first value above 0
    /// (at most 1), else 0. A first box holding no more items than the base slots gives none.
    static float DecorationExtraProgressOf(const std::vector<BoxCounts>& boxes, std::int32_t boxSlots,
                                           std::int32_t extraBoxSlots, bool allowExtra);

    /// What decides the buttons.
    struct ButtonsInput {
        bool IsOffice = false;
        bool HouseEditable = true;
        bool RoomCompleted = false;
        bool AllowExtraDecor = true;
        bool FinishTutorialPending = false;
        std::int32_t BoxSlots = 10;
        std::int32_t MaxSlotsInRoom = 30;
        std::vector<BoxCounts> Boxes;
    };
    struct Buttons {
        bool Decoration = false;
        bool Finish = false;
        bool Extra = false;
        /// The extra button's delay after the others.
        float ExtraDelay = 0.0f;
        /// The finish button's tutorial hand.
        bool FinishTutorial = false;
        friend bool operator==(const Buttons&, const Buttons&) = default;
    };
    static Buttons ChooseButtons(const ButtonsInput& input);

    // AbstractRenovationObject
    bool IsCompleted() const override { return false; }
    bool NeedsUserConfirmation() const override { return false; }
    void AutoComplete(Platform::KeyCode key) override;
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    std::function<bool()> Replay() override { return {}; }
    bool AllowAutohint() const override { return false; }
    bool CanShowHint() const override { return false; }
    void Activate() override;
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    /// Takes the clicks of the HUD's decoration row (the running level's when none is given) until
    /// the room's edit is switched off: only the room being decorated answers them.
    void BindControls(DecorationControls* controls = Controls());

    /// The enclosing room among the parents (its own object included), kept; null in contest rooms.
    Game::HomeRoom* HomeRoom() const;
    bool IsRoomCompleted() const;
    bool AllowExtraDecor() const;
    /// 5 for a room with minimum decoration, else 10 (the house decoration settings').
    std::int32_t BoxSlots() const override;

    /// Appends a box (saved boxes come back through it).
    void AddBox(DecorationBox& box) override;
    const std::vector<Platform::ObjectRef<DecorationBox>>& Boxes() const { return _boxes; }
    std::vector<BoxCounts> BoxesCounts() const;
    std::int32_t GetCompletedBoxesCount() const override;
    float DecorationProgress() const override;
    float DecorationExtraProgress() const override;
    std::int32_t BoxesCount() const override { return static_cast<std::int32_t>(_boxes.size()); }
    std::int32_t BoxItemsCount(std::int32_t index) const override;
    bool DoWeHaveBoxWithExtraSlots() const;
    DecorationBox* GetUncompletedBox() const;

    /// Recomputes the buttons (ChooseButtons over the room and its boxes), keeps them and shows
    /// them on the HUD's decoration row when the level has one.
    const Buttons& ShowNeededDecorationButtons(bool withAnimation = false);
    const Buttons& ShownButtons() const { return _buttons; }
    void AddDecorButtonClicked();
    void AddExtraDecorButtonClicked();
    /// The finish button: input off, the stage's pressed callback, the room's effect and the
    /// wait, input on, then the stage's finished callback.
    void OnFinishRoomClick();
    bool FinishRoutineRunning() const { return _finishRunning; }

    /// The catalogue's box: a decoration box made from its slots' items, placed on the room's
    /// floor, recorded in the level's generation save and shown.
    void AddNewBoxToLevel(DecorationUICatalogBox& catalogBox);
    bool DecorScreenOpened() const { return _decorScreenOpened; }

    /// Where new boxes appear; the room's bounds when unset.
    Platform::ObjectRef<Platform::GameObject> _boxPosition;

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_boxPosition); }
    void OnDestroy() override;

private:
    void OpenDecorationCatalog(bool extraBox);
    void OnBoxChanged();
    /// The HUD's decoration row of the running level, or null.
    static DecorationControls* Controls();
    /// Every item of every slot made into the box's content, in order; one record per item.
    std::vector<GeneratedStuffData> GenerateStuffForTheBox(const DecorationUICatalogBox& catalogBox, DecorationBox& box);
    /// The closest place on the room's floor shelves for the box, none when there is none.
    std::optional<SnapResult> FindRealBoxPlace(Box& box) const;
    void SubscribeBox(DecorationBox& box);

    mutable Platform::ObjectRef<Game::HomeRoom> _homeRoomInternal;
    // Whether the decoration phase was opened, so an edit switched on again takes the HUD's row back.
    bool _activated = false;
    std::vector<Platform::ObjectRef<DecorationBox>> _boxes;
    Buttons _buttons;
    bool _editing = false;
    bool _finishRunning = false;
    bool _decorScreenOpened = false;
    std::vector<Platform::Subscription> _boxSubscriptions;
    std::vector<Platform::Subscription> _controlsSubscriptions;
};

}  // namespace Game
