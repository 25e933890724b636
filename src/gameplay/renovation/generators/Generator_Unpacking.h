#pragma once
// The unpacking generator: boxes authored in the scene take their items; otherwise, with the
// Unpacking task, a fresh attempt gets up to MaxBoxesCount boxes around the floor tile nearest to
// the room camera, recorded by name, size and start place. The items are chosen once, when the
// first box opens, and stored per box; every later load re-creates the boxes and their items.
#include <memory>
#include <vector>

#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/generators/UnpackingStuffGenerator.h"

namespace Game {

class Box;
struct BoxData;

class Generator_Unpacking : public RenovationGenerator {
public:
    static constexpr const char* BoxTemplate = "UnpackingBox";

    /// At least one box was created and its items are still to be chosen.
    bool NeedToGenerateStuff() const { return !_boxes.empty() && !_stuffGenerated; }
    /// Fills the created boxes once and stores each box's items (a box left empty loses its entry).
    void GenerateStuff();
    /// Null while the generator has made no chooser.
    UnpackingStuffGenerator* StuffGenerator() const { return _stuffGenerator.get(); }
    /// The box part of every box it created, in creation order.
    std::vector<Box*> Boxes() const;

    /// The item library and settings the boxes are filled from (the game's unless set) and how
    /// item objects are made (through the library unless set).
    StuffLibrary* Library = nullptr;
    const UnpackingSettings* Settings = nullptr;
    UnpackingStuffGenerator::ItemFactory CreateItem;

protected:
    void Generate() override;

private:
    Box* CreateBox(const BoxData& data);
    void CreateFreshBoxes(std::int32_t count);
    Platform::GameObject* MakeItem(const std::string& guid, const std::string& name, Platform::Transform* parent) const;
    const UnpackingSettings& CurrentSettings() const;

    std::vector<Platform::ObjectRef<Platform::Component>> _boxes;
    std::unique_ptr<UnpackingStuffGenerator> _stuffGenerator;
    bool _stuffGenerated = false;
};

}  // namespace Game
