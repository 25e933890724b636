#pragma once
// Merges the meshes of still objects under one root into one mesh with a sub-mesh per material,
// drawn by the batcher's own renderer, and switches the sources' renderers off.
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

/// The pieces of a batch by material, in the order materials were first met.
class RuntimeStaticBatcherBuffer {
public:
    struct Item {
        std::shared_ptr<Platform::Material> Material;
        std::vector<Platform::CombineInstance> Combines;
    };

    /// The item of that material (the first one), appended with an empty list when there is none.
    Item& GetItem(const std::shared_ptr<Platform::Material>& material);
    void AddSubMesh(const std::shared_ptr<Platform::Material>& material, std::shared_ptr<const Platform::Mesh> inputMesh,
                    int subMeshIndex, const Platform::Matrix4x4& matrix);
    /// Sub-mesh k of the output holds every piece of item k, placed by its matrix.
    void CombineSimple(Platform::Mesh& outputMesh) const;
    /// The same, but each item's pieces in runs of fewer than 65535 vertices, one sub-mesh per run
    /// (a piece that would bring its run to 65535 or more starts the next one).
    void CombineComplex(Platform::Mesh& outputMesh) const;
    /// The items' materials in item order.
    std::vector<std::shared_ptr<Platform::Material>> GetMaterials() const;
    void Dispose() { _items.clear(); }
    const std::vector<Item>& Items() const { return _items; }

private:
    std::vector<Item> _items;
};

/// Needs a mesh filter and a mesh renderer on its object (added on first use when missing). The
/// merged mesh sits in the batcher's own space and is the batcher's: cleared for the next Batch
/// and destroyed with it. Main thread.
class RuntimeStaticBatcher : public Platform::Component {
public:
    struct SourceData {
        Platform::MeshFilter* MeshFilter = nullptr;
        Platform::MeshRenderer* MeshRenderer = nullptr;
        Platform::Transform& Transform() const { return MeshFilter->GetTransform(); }
        Platform::GameObject& SceneObject() const { return MeshFilter->GetGameObject(); }
    };
    struct BatchData {
        std::shared_ptr<Platform::Mesh> Mesh;
        std::vector<std::shared_ptr<Platform::Material>> Materials;
    };

    RuntimeStaticBatcher() = default;
    RuntimeStaticBatcher(const RuntimeStaticBatcher& other);

    Platform::GameObject* SourcesRoot() const { return _sourcesRoot.Get(); }
    void SetSourcesRoot(Platform::GameObject* root) { _sourcesRoot = root; }
    bool OptimizeMesh() const { return _optimizeMesh; }
    void SetOptimizeMesh(bool value) { _optimizeMesh = value; }

    /// Merges the sources into the own mesh and draws it with their materials.
    void Batch();
    /// Whether Batch may be offered: the game always plays, so true.
    bool BatchValidate() const { return true; }
    /// Every mesh filter under the root (active ones, the root included, in hierarchy order)
    /// but the batcher's own, those without a mesh renderer, and those whose mesh is not readable
    /// (logged: "Not readable mesh: '{name}'").
    std::vector<SourceData> CollectSources() const;
    /// Merges the sources (switching their renderers off) into CreateMesh's mesh; true.
    bool CreateBatch(const std::vector<SourceData>& sources, BatchData& batch);
    /// The owned mesh, cleared, or a new one (32-bit indices) that it keeps.
    std::shared_ptr<Platform::Mesh> CreateMesh();
    void DestroyMesh() { _mesh.reset(); }

protected:
    void OnDestroy() override { DestroyMesh(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RuntimeStaticBatcher>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::MeshFilter& OwnMeshFilter();
    Platform::MeshRenderer& OwnMeshRenderer();

    Platform::ObjectRef<Platform::GameObject> _sourcesRoot;
    bool _optimizeMesh = true;
    Platform::ObjectRef<Platform::MeshFilter> _meshFilter;
    Platform::ObjectRef<Platform::MeshRenderer> _meshRenderer;
    std::shared_ptr<Platform::Mesh> _mesh;
};

}  // namespace Wendax::UI
