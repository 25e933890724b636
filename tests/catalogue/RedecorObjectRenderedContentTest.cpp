// The rendered preview: materials on its floor and wall samples (each made once), models posed in
// its own render scene, the one pooled view it holds, and what it gives back and destroys before
// it loads again and when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/RedecorObjectRenderedContent.h"
#include "economy/Layers.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/UI3DScene.h"

namespace {

using Game::RedecorObjectRenderedContent;
using State = Game::ContentItemView::State;

// Counts camera renders and draws nothing, so a test can tell one render of the preview from two.
// Blits are ignored and don't add to the count.
class CountingRenderer final : public Platform::IRenderer {
public:
    void RenderCamera(const Platform::CameraView&, Platform::RenderTexture*) override { ++renders; }
    void Blit(const Platform::RenderTexture&, Platform::RenderTexture&, const Platform::Material*, int) override {}
    int renders = 0;
};

// The sample starts with a material named "frame", a name no case expects, so reading "blue" or
// "red" later proves that the preview put its own material on it.
Platform::GameObject& Sample(Platform::GameObject& parent, const std::string& name) {
    auto& sample = parent.CreateChild(name);
    sample.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    sample.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(std::make_shared<Platform::Material>("frame"));
    return sample;
}

class RenderedContentTest : public CatalogueTests::CatalogueTest {
protected:
    // The counting renderer goes in before the preview is built, because the preview is activated
    // in BuildPreview and runs two frames there.
    void SetUp() override {
        CatalogueTest::SetUp();
        Platform::Graphics::SetRenderer(renderer);
        BuildPreview();
    }
    // The object stays inactive while its references are wired, so its components find them filled
    // in when SetActive(true) comes. The destruction test calls this again after clearing
    // `preview`, so it must build a whole new preview without help from SetUp.
    void BuildPreview() {
        auto& object = Platform::GameObject::Create("Preview");
        object.SetActive(false);
        object.AddComponent<Platform::RectTransform>().SetSizeDelta({256, 256});
        preview = &object.AddComponent<RedecorObjectRenderedContent>();
        auto& content = object.CreateChild("Content");
        auto& rect = content.AddComponent<Platform::RectTransform>();
        rect.SetSizeDelta({256, 256});
        preview->_content = &rect;
        auto& shadow = object.CreateChild("Shadow");
        preview->_contentShadow = &shadow.AddComponent<Platform::RectTransform>();
        preview->_shadow = &shadow.AddComponent<Platform::Image>();
        auto& error = object.CreateChild("Error");
        error.AddComponent<Platform::RectTransform>();
        preview->_errorImage = &error.AddComponent<Platform::Image>();
        preview->_loadingIcon = &object.CreateChild("Loading");
        auto& view = object.CreateChild("View");
        view.AddComponent<Platform::RectTransform>();
        auto& scene = view.AddComponent<Wendax::UI::UI3DScene>();
        scene._oneFrameCamera = true;
        scene._textureSize = 256;
        scene._camera = &object.CreateChild("Camera").AddComponent<Platform::Camera>();
        holder = &object.CreateChild("Holder");
        scene.SetHolder(&holder->GetTransform());
        preview->_ui3DScene = &scene;
        // The templates sit under a root of their own, outside the preview and inactive, so what
        // the tests find in the holder was put there by the preview.
        auto& samples = Platform::GameObject::Create("Samples");
        samples.SetActive(false);
        preview->_floorTemplate = &Sample(samples, "Floor");
        preview->_wallTemplate = &Sample(samples, "Wall");
        object.SetActive(true);
        // Two frames let the activation finish. Setting the count back to zero afterwards keeps
        // renders made during setup out of the tests' totals.
        RunFrames(2);
        renderer->renders = 0;
    }
    // `copy` chooses between showing the pool's own model and showing a duplicate of it. No
    // LoadContent call is needed, because Initialize asks for the content itself with these flags.
    void Show(const std::string& guid, bool copy = false) {
        preview->Initialize(Object(guid), nullptr, {}, true, copy, true, true, true);
        WaitLoaded();
    }
    // Waits until a view is held and has left both WaitForLoading and Loading. A view that ended
    // in some other state than Loaded also ends the wait, so callers check what is shown.
    void WaitLoaded() {
        RunUntil([&] {
            const auto& view = preview->HeldContentView();
            return view && view->CurrentState() != State::WaitForLoading && view->CurrentState() != State::Loading;
        });
    }
    // Reads the first material of the renderer on the object itself, not on its children, so the
    // object must have a MeshRenderer with at least one material.
    static std::string MaterialName(const Platform::GameObject& object) {
        return object.GetComponent<Platform::MeshRenderer>()->SharedMaterials().front()->Name();
    }
    // Idle views stay in the pool's Items() and aren't counted here. Comparing the two numbers
    // tells a reused view from an extra one.
    int HandedOut() const {
        return static_cast<int>(std::count_if(pool->Items().begin(), pool->Items().end(), [&](const auto& view) { return pool->IsHandedOut(view); }));
    }

    std::shared_ptr<CountingRenderer> renderer = std::make_shared<CountingRenderer>();
    RedecorObjectRenderedContent* preview = nullptr;
    Platform::GameObject* holder = nullptr;
};

TEST_F(RenderedContentTest, FloorAndPodiumShowOnTheFloorSampleAndWallsOnTheWallSampleEachMadeOnce) {
    struct Case {
        const char* guid;
        const char* sample;
        const char* material;
    };
    // The last case repeats the first after two wall cases, so it also checks that the hidden
    // floor sample is brought back instead of made again.
    const std::vector<Case> cases = {
        {"floor", "floor", "blue"}, {"podium", "floor", "red"}, {"wallpaper", "wall", "blue"}, {"paint", "wall", "red"}, {"floor", "floor", "blue"},
    };
    Platform::GameObject* floor = nullptr;
    Platform::GameObject* wall = nullptr;
    int renders = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guid);
        Show(c.guid);
        auto* shown = preview->ContentView();
        ASSERT_NE(shown, nullptr);
        // A reference to the pointer, so the first show of a kind records its sample and later
        // ones are compared with it. "floor" fills `floor`, "podium" must then match it, and
        // "wallpaper" fills `wall`.
        auto*& sample = std::string(c.sample) == "floor" ? floor : wall;
        if (!sample) sample = shown;
        EXPECT_EQ(shown, sample) << "the " << c.sample << " sample is made once";
        EXPECT_NE(floor, wall);
        EXPECT_EQ(shown->GetTransform().Parent(), &holder->GetTransform()) << "in the render scene";
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_EQ(MaterialName(*shown), c.material);
        EXPECT_EQ(shown->Layer(), Game::Layers::Render3Dto2D());
        // The expected total grows by one per case, from 1 to 5, so a second render in one case or
        // a missing one fails at that case.
        EXPECT_EQ(renderer->renders, ++renders) << "rendered once";
        EXPECT_TRUE(preview->_content->GetGameObject().ActiveSelf());
        EXPECT_FALSE(preview->_loadingIcon->ActiveSelf());
        // `wall` is still null during the first two cases, so the check that the other sample is
        // hidden starts with "wallpaper".
        auto* other = shown == floor ? wall : floor;
        if (other) EXPECT_FALSE(other->ActiveSelf()) << "the other sample is hidden";
    }
    EXPECT_EQ(holder->ChildCount(), 2u) << "two samples in all";
}

TEST_F(RenderedContentTest, AModelIsPosedInTheRenderSceneOnTheIconLayer) {
    std::vector<State> updates;
    // Subscribed before Show, because the first state, WaitForLoading, is raised while Show is
    // still running.
    auto recording = preview->ContentUpdated().Subscribe([&](State state) { updates.push_back(state); });
    Show("sofa");
    auto* model = preview->ContentView();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, preview->HeldContentView()->ContentSceneObject()) << "no copy: the pool's model";
    EXPECT_EQ(model->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().z, 0.0f);
    for (auto* child : model->GetComponentsInChildren<Platform::MeshRenderer>(true))
        EXPECT_EQ(child->GetGameObject().Layer(), Game::Layers::Render3Dto2D());
    EXPECT_TRUE(preview->_contentShadow->GetGameObject().ActiveSelf());
    EXPECT_EQ(renderer->renders, 1);
    EXPECT_EQ(updates.front(), State::WaitForLoading);
    EXPECT_EQ(updates.back(), State::Loaded);

    // Without copy mode the shown model belongs to the pool, so unloading must hand it back and
    // leave nothing shown. `model` can still be read afterwards because the pool keeps the object
    // alive.
    preview->UnloadContent();
    EXPECT_EQ(preview->HeldContentView(), nullptr);
    EXPECT_EQ(model->GetTransform().Parent(), &pool->_itemsRoot->GetTransform()) << "back in the pool";
    EXPECT_EQ(preview->ContentView(), nullptr);
}

// The test takes a view from the pool itself, gives its model known materials and returns it. The
// preview then receives that same model, and its material list shows what was replaced.
TEST_F(RenderedContentTest, MaterialsOfTheDefaultUIShaderAreRemadeFromTheUIMaterialAndOthersKept) {
    // The UI material and `lit` share this one shader object, while "glass" is made without it.
    // That difference decides which slot is remade.
    auto shader = std::make_shared<Platform::Shader>("WenShaders/Default", Platform::Shader::Program{}, std::vector<std::string>{"_Color"});
    preview->_defaultUIMaterial = std::make_shared<Platform::Material>(shader);
    preview->_defaultUIMaterial->SetName("ui");
    auto view = Loaded("sofa");
    auto* body = view->ContentSceneObject()->GetComponentsInChildren<Platform::MeshRenderer>(true).front();
    auto lit = std::make_shared<Platform::Material>(shader);
    lit->SetColor(Platform::Material::PropertyToID("_Color"), Platform::Color{0.2f, 0.4f, 0.6f, 1});
    auto other = std::make_shared<Platform::Material>("glass");
    body->SetSharedMaterials({lit, other});
    // The view must be idle before Show. Were it still handed out, the pool could not give it to
    // the preview, and the model prepared here would not be the one shown.
    pool->ReturnContentToPool(view);

    Show("sofa");
    ASSERT_EQ(preview->HeldContentView(), view) << "the idle view is handed out again";
    const auto& materials = body->SharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NE(materials[0], lit);
    // The remade material takes its name from the UI material and its colour from `lit`, which
    // shows that it is built from the first and then given the second's colour.
    EXPECT_EQ(materials[0]->Name(), "ui");
    EXPECT_TRUE(materials[0]->IsKeywordEnabled(RedecorObjectRenderedContent::FillAlphaKeyword));
    EXPECT_EQ(materials[0]->GetColor(Platform::Material::PropertyToID("_Color")), (Platform::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(materials[1], other) << "another shader's material is kept";
}

TEST_F(RenderedContentTest, TwoLoadsHoldOneViewAndFollowItOnce) {
    Show("sofa");
    auto view = preview->HeldContentView();
    // The view is already loaded and held, so this second load must neither ask the pool for
    // another nor subscribe to it again.
    preview->LoadContent();
    EXPECT_EQ(preview->HeldContentView(), view) << "the held view is used again";
    EXPECT_EQ(HandedOut(), 1);
    EXPECT_EQ(pool->Items().size(), 1u);
    int heard = 0;
    auto counting = preview->ContentUpdated().Subscribe([&](State) { ++heard; });
    // The state is set on the view directly. If the second load had added another handler, this
    // one change would be heard twice.
    view->SetState(State::Loaded);
    EXPECT_EQ(heard, 1) << "one handler on the view";

    // In copy mode a second load leaves one copy.
    Show("long_sofa", true);
    EXPECT_EQ(HandedOut(), 1) << "the sofa's view went back before the long sofa's came";
    EXPECT_FALSE(pool->IsHandedOut(view));
    auto* first = preview->ContentView();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, preview->HeldContentView()->ContentSceneObject()) << "a copy is shown";
    EXPECT_FALSE(preview->HeldContentView()->ContentSceneObject()->ActiveSelf()) << "the pool's model stays parked";
    preview->LoadContent();
    // Destruction takes effect at the end of the frame and no frame has run since LoadContent, so
    // the old copy can still be asked about it. Its memory is still in use too, which makes the
    // comparison of `second` with `first` below meaningful.
    EXPECT_TRUE(first->IsDestroyPending()) << "the old copy goes before the next load";
    auto* second = preview->ContentView();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(HandedOut(), 1);
}

TEST_F(RenderedContentTest, ANewInitializeDestroysTheCopyAndGivesTheViewBackUnfollowed) {
    Show("sofa", true);
    auto view = preview->HeldContentView();
    auto* copy = preview->ContentView();
    ASSERT_NE(copy, nullptr);
    // Unlike the case without a copy, this call doesn't return the view. It goes back only when
    // the next Initialize drops the copy.
    preview->UnloadContent();
    EXPECT_EQ(preview->HeldContentView(), view) << "copy mode holds its view while the copy lives";
    EXPECT_TRUE(pool->IsHandedOut(view));

    preview->Initialize(Object("long_sofa"), nullptr, {}, false, true, false, true, true);
    EXPECT_TRUE(copy->IsDestroyPending());
    EXPECT_FALSE(pool->IsHandedOut(view));
    EXPECT_EQ(preview->HeldContentView(), nullptr) << "no autoload: nothing asked for";
    EXPECT_EQ(preview->ContentView(), nullptr);
    int heard = 0;
    auto counting = preview->ContentUpdated().Subscribe([&](State) { ++heard; });
    // The view is back in the pool but still referenced here, so its state can be changed by hand.
    // A handler left behind by the preview would pass the change on and raise `heard`.
    view->SetState(State::Loaded);
    EXPECT_EQ(heard, 0) << "the old view is no longer followed";
    EXPECT_FALSE(view->ContentSceneObject()->IsDestroyPending()) << "the pool's model stays";
}

TEST_F(RenderedContentTest, DestructionGivesTheViewBackAndDestroysTheCopy) {
    for (bool copyMode : {true, false}) {
        SCOPED_TRACE(copyMode ? "a copy" : "the pool's model");
        // The first pass uses the preview from SetUp. It is destroyed and cleared there, so the
        // second pass builds its own.
        if (!preview) BuildPreview();
        Show("sofa", copyMode);
        auto view = preview->HeldContentView();
        // A weak reference, since a raw pointer would dangle once the copy is destroyed. It turns
        // false when the object is gone.
        Platform::ObjectRef<Platform::GameObject> shown(preview->ContentView());
        ASSERT_TRUE(shown);
        int heard = 0;
        auto counting = preview->ContentUpdated().Subscribe([&](State) { ++heard; });
        Platform::Object::Destroy(&preview->GetGameObject());
        // Destroy only marks the object, and the frame has to end before the preview gives its
        // view back.
        RunFrames(1);
        preview = nullptr;
        EXPECT_FALSE(pool->IsHandedOut(view)) << "given back at destruction";
        if (copyMode) {
            EXPECT_FALSE(shown) << "the copy is destroyed";
            EXPECT_TRUE(view->ContentSceneObject()) << "the pool's model is not";
        }
        view->SetState(State::Loaded);
        EXPECT_EQ(heard, 0) << "no state change reaches the destroyed preview";
    }
}

TEST_F(RenderedContentTest, WithoutAnObjectTheErrorShowsAndNothingLoads) {
    // The load flags are the same as in Show, so the missing object alone keeps the preview from
    // loading. The empty pool afterwards proves that no view was requested by either call.
    preview->Initialize(nullptr, nullptr, {}, true, false, true, true, true);
    EXPECT_TRUE(preview->_errorImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(preview->_loadingIcon->ActiveSelf());
    preview->LoadContent();
    EXPECT_EQ(preview->HeldContentView(), nullptr);
    EXPECT_TRUE(pool->Items().empty());
}

}  // namespace
