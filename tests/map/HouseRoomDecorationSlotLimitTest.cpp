// Another decoration box is offered while one more fits the room's slot limit, a box that fills
// it exactly included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/HouseRoomDecoration.h"

namespace {

using Game::HouseRoomDecoration;

TEST(HouseRoomDecorationSlotLimit, ABoxThatExactlyFillsTheRoomIsStillOfferedAndOnePastItIsNot) {
    struct Case {
        std::int32_t usedSlots;
        bool offered;
    };
    // Boxes of 10 slots in a room of at most 30: 20 used leaves room for exactly one more.
    for (const bool office : {false, true})
        for (const Case c : {Case{19, true}, Case{20, true}, Case{21, false}}) {
            SCOPED_TRACE(std::string(office ? "office, " : "house room, ") + std::to_string(c.usedSlots) + " slots used");
            HouseRoomDecoration::ButtonsInput input;
            input.IsOffice = office;
            input.BoxSlots = 10;
            input.MaxSlotsInRoom = 30;
            input.Boxes = {{10, 10, 10, true}, {c.usedSlots - 10, c.usedSlots - 10, c.usedSlots - 10, true}};
            const auto buttons = HouseRoomDecoration::ChooseButtons(input);
            EXPECT_EQ(c.offered, office ? buttons.Decoration : buttons.Extra);
        }
}

}  // namespace
