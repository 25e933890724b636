#pragma once
// The catalogue's fixture: furniture and materials of a local content bundle, the furniture
// library over them and the preview pool in the scene. Time moves only by the test's frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ContentItemView.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/RedecorLibrary.h"
#include "platform/assets/AssetSystemTestSupport.h"

namespace CatalogueTests {

/// The bundle holds "cube" (a 2-unit cube pivoted at its base, with a collider), "flat" (4 x 1 x
/// 0.5, pivoted at its centre) and the materials "red" and "blue"; the library lists them as
/// below, and "remote_sofa" of a bundle not on the device.
class CatalogueTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A furniture object of the library by guid.
    std::shared_ptr<Game::RedecorLibraryObject> Object(const std::string& guid);
    /// Frames of 10 ms until `done`; FAILs after the hang guard.
    void RunUntil(const std::function<bool()>& done);
    /// A view loaded through the pool, handed out.
    std::shared_ptr<Game::ContentItemView> Loaded(const std::string& guid);

    Game::RedecorUIContentItemsPool* pool = nullptr;
    std::shared_ptr<Game::RedecorLibrary> library;
};

}  // namespace CatalogueTests
