/*
 * Builds the outline object over several routine steps: the first clones the template and starts a
 * worker on the smoothed normals, later ones poll until the result is there, and the last writes
 * it into the shared mesh and publishes the object. The outline, the routine and the worker share
 * state through reference-counted blocks. The routine holds its block weakly and stops once the
 * owner is gone. Showing and hiding do nothing until the object is published.
 */
#include "game/camera/ObjectOutline.h"

#include "economy/PrefabTemplates.h"
#include "economy/Utils.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/WorkerPool.h"

namespace Game {

ObjectOutline::ObjectOutline(Platform::MeshFilter* source) {
    _state->owner = this;
    _state->meshFilter = source;
}

// A routine step may hold the state a little longer than this object lives, so the null owner
// tells it to stop.
ObjectOutline::~ObjectOutline() { _state->owner = nullptr; }

void ObjectOutline::CalculateOutlineNormalsIfNeeded() {
    auto& state = *_state;
    if (state.normalsStarted) return;
    state.normalsStarted = true;
    auto* filter = state.meshFilter.Get();
    const auto mesh = filter ? filter->SharedMesh() : nullptr;
    auto normals = state.normals;
    // With no mesh to read, the work counts as finished with an empty result: creation goes on,
    // and the mesh's texture channel is left untouched.
    if (!mesh || !mesh->IsReadable()) {
        normals->finished.store(true, std::memory_order_release);
        return;
    }
    normals->vertices = mesh->Vertices();
    normals->normals = mesh->Normals();
    normals->finished.store(false, std::memory_order_release);
    // Until `finished` turns true the vectors belong to the worker. The lambda captures the block
    // and not `this`.
    Platform::WorkerPool::Instance().Enqueue([normals] {
        normals->smoothed = Utils::SmoothNormals(normals->vertices, normals->normals);
        normals->vertices = {};
        normals->normals = {};
        normals->finished.store(true, std::memory_order_release);
    });
}

void ObjectOutline::CreateAsync(const std::string& outlineName, float outlineWidth, std::function<void(ObjectOutline&)> action) {
    auto& state = *_state;
    auto* filter = state.meshFilter.Get();
    if (!filter || !filter->SharedMesh() || state.inProgress || IsReady()) return;
    auto* runner = GameManager::Instance();
    if (!runner || !runner->IsActiveAndEnabled()) {
        Platform::Console::LogWarning("ObjectOutline: no game controller runs the outline's creation.");
        return;
    }
    state.inProgress = true;

    // The first step runs on the next routine step; later ones wait for the normals.
    struct Progress {
        Platform::ObjectRef<Platform::GameObject> outline;
        bool cloned = false;
    };
    auto progress = std::make_shared<Progress>();
    std::weak_ptr<State> weak = _state;
    // Returning true asks for another step and false ends the routine. The weak pointer keeps a
    // waiting routine from prolonging the state's life.
    runner->StartRoutine([weak, progress, outlineName, outlineWidth, action = std::move(action)]() mutable {
        auto state = weak.lock();
        if (!state || !state->owner) return false;
        auto* source = state->meshFilter.Get();
        if (!progress->cloned) {
            // Set before the attempt, so later steps go straight to waiting and never clone a
            // second time.
            progress->cloned = true;
            auto* templates = PrefabTemplates::Instance();
            auto* outline = templates && source ? templates->InstantiatePrefab(outlineName, &source->GetTransform()) : nullptr;
            if (!outline) return false;
            auto& transform = outline->GetTransform();
            transform.SetLocalPosition(Platform::Vector3::zero);
            transform.SetLocalRotation(Platform::Quaternion::identity);
            transform.SetLocalScale(Platform::Vector3::one);
            outline->SetActive(false);
            if (auto* outlineFilter = outline->GetComponent<Platform::MeshFilter>()) outlineFilter->SetSharedMesh(source->SharedMesh());
            if (outlineWidth > 0.0f)
                if (auto* renderer = outline->GetComponent<Platform::MeshRenderer>(); renderer && renderer->SharedMaterial())
                    renderer->SharedMaterial()->SetFloat(Platform::Material::PropertyToID("_OutlineWidth"), outlineWidth);
            progress->outline = outline;
            state->owner->CalculateOutlineNormalsIfNeeded();
        }
        // The acquire load pairs with the worker's release store, which makes `smoothed` complete
        // before it is read below.
        if (!state->normals->finished.load(std::memory_order_acquire)) return true;
        auto* outline = progress->outline.Get();
        if (!outline) return false;
        const auto& smoothed = state->normals->smoothed;
        if (!smoothed.empty() && source && source->SharedMesh()) source->SharedMesh()->SetUVs(NormalsChannel, smoothed);
        // Published only now, so IsReady turns true after the normals are in the mesh and just
        // before the callback.
        state->go = outline;
        if (action) action(*state->owner);
        return false;
    });
}

void ObjectOutline::Show() {
    if (auto* go = GO()) go->SetActive(true);
}

void ObjectOutline::Hide() {
    if (auto* go = GO()) go->SetActive(false);
}

}  // namespace Game
