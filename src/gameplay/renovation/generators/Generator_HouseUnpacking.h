#pragma once
// The house-unpacking generator: in a house or live-ops room, the decoration boxes the room's
// record holds are made again, with their items, and join the room's decoration.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class DecorationBox;
struct BoxData;

class Generator_HouseUnpacking : public RenovationGenerator {
public:
    static constexpr const char* BoxTemplate = "DecorationBox";

    /// One decoration box from its record entry under the decoration's object; null (logged)
    /// without the template.
    static DecorationBox* CreateBox(const BoxData& data, Platform::GameObject& decoration);

protected:
    void Generate() override;
};

}  // namespace Game
