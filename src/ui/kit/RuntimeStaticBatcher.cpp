/*
 * Gathers mesh pieces by material and merges them in two passes: first each group into a temporary
 * mesh with its placement applied, then the temporaries into one output as separate sub-meshes.
 * Batch drives it: it collects the sources, creates the batch, then hands the mesh and its
 * materials to the batcher's own filter and renderer. Item order in the buffer ties each sub-mesh
 * to its material, so both lists must come from the same unchanged buffer.
 */
#include "ui/kit/RuntimeStaticBatcher.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

namespace {

/// Merged pieces take 32-bit indices: a 16-bit mesh refuses more than 65535 vertices.
std::shared_ptr<Platform::Mesh> NewMergedMesh(std::string name = {}) {
    auto mesh = std::make_shared<Platform::Mesh>(std::move(name));
    mesh->SetIndexFormat(Platform::IndexFormat::UInt32);
    return mesh;
}

/// The pieces merged into one sub-mesh each, as entries of the output.
void CombineRuns(const std::vector<std::vector<Platform::CombineInstance>>& runs, Platform::Mesh& output) {
    std::vector<Platform::CombineInstance> merged;
    merged.reserve(runs.size());
    for (const auto& run : runs) {
        auto temporary = NewMergedMesh();
        // Matrices are applied in this pass, so the final merge uses identity entries, ignores
        // matrices and keeps sub-meshes apart.
        temporary->CombineMeshes(run, true, true);
        merged.push_back({std::move(temporary), 0, Platform::Matrix4x4::identity});
    }
    if (output.IndexFormat() != Platform::IndexFormat::UInt32) output.SetIndexFormat(Platform::IndexFormat::UInt32);
    output.CombineMeshes(merged, false, false);
}

}  // namespace

// The reference points into the vector, so a later call that appends an item can invalidate it;
// use it at once, as AddSubMesh does.
RuntimeStaticBatcherBuffer::Item& RuntimeStaticBatcherBuffer::GetItem(const std::shared_ptr<Platform::Material>& material) {
    // Materials match by pointer: two equal but separate materials get two items, and null is a
    // key like any other.
    const auto found = std::find_if(_items.begin(), _items.end(), [&](const Item& item) { return item.Material == material; });
    if (found != _items.end()) return *found;
    Item& item = _items.emplace_back();
    item.Material = material;
    item.Combines.reserve(4);
    return item;
}

void RuntimeStaticBatcherBuffer::AddSubMesh(const std::shared_ptr<Platform::Material>& material, std::shared_ptr<const Platform::Mesh> inputMesh,
                                            int subMeshIndex, const Platform::Matrix4x4& matrix) {
    GetItem(material).Combines.push_back({std::move(inputMesh), subMeshIndex, matrix});
}

void RuntimeStaticBatcherBuffer::CombineSimple(Platform::Mesh& outputMesh) const {
    std::vector<std::vector<Platform::CombineInstance>> runs;
    runs.reserve(_items.size());
    for (const auto& item : _items) runs.push_back(item.Combines);
    CombineRuns(runs, outputMesh);
}

void RuntimeStaticBatcherBuffer::CombineComplex(Platform::Mesh& outputMesh) const {
    constexpr std::size_t Limit = 65535;
    std::vector<std::vector<Platform::CombineInstance>> runs;
    for (const auto& item : _items) {
        std::vector<Platform::CombineInstance> run;
        std::size_t total = 0;
        for (const auto& entry : item.Combines) {
            // Counts the vertices of the whole mesh, even though the entry takes just one of its
            // sub-meshes. Pieces of 40000, 20000 and 10000 make one run of 60000 and a second of
            // 10000.
            const std::size_t count = entry.mesh ? entry.mesh->Vertices().size() : 0;
            // A piece as large as the limit on its own still goes, alone in its run.
            if (!run.empty() && total + count >= Limit) {
                runs.push_back(std::move(run));
                // A moved-from vector has an unspecified state, so it is cleared before reuse.
                run.clear();
                total = 0;
            }
            run.push_back(entry);
            total += count;
        }
        runs.push_back(std::move(run));
    }
    CombineRuns(runs, outputMesh);
}

std::vector<std::shared_ptr<Platform::Material>> RuntimeStaticBatcherBuffer::GetMaterials() const {
    std::vector<std::shared_ptr<Platform::Material>> materials;
    materials.reserve(_items.size());
    for (const auto& item : _items) materials.push_back(item.Material);
    return materials;
}

// The cached handles and the merged mesh start empty, so a clone finds its own components and
// builds its own mesh instead of sharing and clearing this one.
RuntimeStaticBatcher::RuntimeStaticBatcher(const RuntimeStaticBatcher& other)
    : Component(other), _sourcesRoot(other._sourcesRoot), _optimizeMesh(other._optimizeMesh) {}

void RuntimeStaticBatcher::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_sourcesRoot); }

Platform::MeshFilter& RuntimeStaticBatcher::OwnMeshFilter() {
    // A handle whose component is gone is resolved again, first by lookup, then by adding a
    // component.
    if (!_meshFilter.IsAlive()) {
        auto* filter = GetComponent<Platform::MeshFilter>();
        _meshFilter = filter ? filter : &GetGameObject().AddComponent<Platform::MeshFilter>();
    }
    return *_meshFilter.Get();
}

Platform::MeshRenderer& RuntimeStaticBatcher::OwnMeshRenderer() {
    if (!_meshRenderer.IsAlive()) {
        auto* renderer = GetComponent<Platform::MeshRenderer>();
        _meshRenderer = renderer ? renderer : &GetGameObject().AddComponent<Platform::MeshRenderer>();
    }
    return *_meshRenderer.Get();
}

// Can be called again: sources are collected whether or not their renderers are enabled, so those
// switched off by an earlier batch are still included.
void RuntimeStaticBatcher::Batch() {
    BatchData batch;
    CreateBatch(CollectSources(), batch);
    OwnMeshFilter().SetSharedMesh(batch.Mesh);
    OwnMeshRenderer().SetSharedMaterials(batch.Materials);
}

std::vector<RuntimeStaticBatcher::SourceData> RuntimeStaticBatcher::CollectSources() const {
    std::vector<SourceData> sources;
    const auto* root = _sourcesRoot.Get();
    if (!root || root->IsDestroyPending()) return sources;
    for (auto* filter : root->GetComponentsInChildren<Platform::MeshFilter>(false)) {
        // The own filter may sit under the root and hold the previous batch, which would otherwise
        // be merged in again.
        if (&filter->GetGameObject() == &GetGameObject()) continue;
        const auto& mesh = filter->SharedMesh();
        if (!mesh) continue;
        if (!mesh->IsReadable()) {
            Platform::Console::LogError("Not readable mesh: '" + mesh->Name() + "'");
            continue;
        }
        auto* renderer = filter->GetComponent<Platform::MeshRenderer>();
        if (!renderer) continue;
        sources.push_back({filter, renderer});
    }
    return sources;
}

bool RuntimeStaticBatcher::CreateBatch(const std::vector<SourceData>& sources, BatchData& batch) {
    RuntimeStaticBatcherBuffer buffer;
    const Platform::Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    for (const auto& source : sources) {
        // Goes from source space through world space to the batcher's space. With no rotation or
        // scale, a source at x = 7 under a batcher at x = 5 lands at x = 2.
        const Platform::Matrix4x4 matrix = toLocal * source.Transform().LocalToWorldMatrix();
        const auto& materials = source.MeshRenderer->SharedMaterials();
        // Material slot i is paired with sub-mesh i, so a source with three materials adds three
        // pieces with the same matrix.
        for (std::size_t i = 0; i < materials.size(); ++i)
            buffer.AddSubMesh(materials[i], source.MeshFilter->SharedMesh(), static_cast<int>(i), matrix);
        // Left on, the source would be drawn a second time beside the merged mesh.
        source.MeshRenderer->SetEnabled(false);
    }
    auto output = CreateMesh();
    output->SetName("RuntimeStaticBatch");
    buffer.CombineSimple(*output);
    if (_optimizeMesh) output->Optimize();
    // CombineSimple made one sub-mesh per item, so this list lines up with them index by index. It
    // must be read before Dispose empties the items.
    batch = {output, buffer.GetMaterials()};
    buffer.Dispose();
    return true;
}

std::shared_ptr<Platform::Mesh> RuntimeStaticBatcher::CreateMesh() {
    if (_mesh) {
        // The same mesh object is refilled, so anyone still holding the mesh of an earlier batch
        // sees it change.
        _mesh->Clear();
        return _mesh;
    }
    _mesh = NewMergedMesh();
    return _mesh;
}

}  // namespace Wendax::UI
