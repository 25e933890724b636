#pragma once
// A catalogue strip in a test scene: a viewport and a wider additional viewport (triggers), the
// items grid (cells 200 wide, padding 10 + 10, spacing 20) inside a scroll view, the factory with
// its container template and classic, new-layout and placeholder cell templates, and a
// decoration controller over a furniture category of objects "o0".."oN" (price 100 each) plus
// tagged ones "red0".. and "blue0"...
#include <string>
#include <vector>

#include "catalogue/ObjectsCollection.h"
#include "decor/DecorTestSupport.h"
#include "decor/RedecorController.h"
#include "platform/scene/GameObject.h"

namespace CatalogueTests {

class ObjectsCollectionTest : public DecorTests::DecorTest {
protected:
    static constexpr Game::RedecorCategoryType Category = static_cast<Game::RedecorCategoryType>(19);

    void SetUp() override;
    void TearDown() override;

    /// The library and controller with `count` plain objects and `tagged` of each tag, all
    /// unlocked (none new).
    void UseObjects(int count, int tagged = 0);
    /// The strip's scene with a viewport `viewportWidth` wide.
    void BuildScene(float viewportWidth = 880.0f);
    Game::RedecorObjectsCollectionConfig Config(const std::string& customizable = "slot", const std::string& tag = "");
    /// Moves the strip's content and lets the layout and triggers run.
    void ScrollTo(float x);
    void Settle() { RunFrames(2); }
    /// The scene gone (a frame played), then the controller, for the next case of a table.
    virtual void DestroyScene();
    /// Frames of 10 ms for `seconds`.
    void Play(double seconds);
    std::vector<std::string> Ids() const;
    Game::RedecorObjectCollectionItemContainer& At(std::size_t index) const;
    std::vector<bool> WithCells() const;

    Game::RedecorController controller;
    Platform::GameObject* root = nullptr;
    Platform::GameObject* viewport = nullptr;
    Platform::RectTransform* items = nullptr;
    Platform::ScrollRect* scroll = nullptr;
    Game::RedecorCollectionObjectsFactory* factory = nullptr;
    Game::ObjectsCollection* collection = nullptr;
    std::vector<Platform::GameObject*> templates;
};

}  // namespace CatalogueTests
