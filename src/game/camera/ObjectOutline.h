#pragma once
// A coloured outline around one mesh of the room: a second object from a named template that
// reuses the mesh with an outline material, pushed out along smoothed normals the mesh carries
// in its texture channel 3 (computed once per mesh on a worker).
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// A plain object owned by whoever made it (an item view, a tile). Creation runs over frames on
/// the game controller's routines; the normals on a worker, which touches only the copies of
/// the mesh's arrays and the result kept in a shared block, so an outline replaced meanwhile
/// leaves the worker nothing dangling. Main thread otherwise.
class ObjectOutline {
public:
    static constexpr const char* Stuff_OutlineRed = "StuffOutlineRed";
    static constexpr const char* Stuff_OutlineYellow = "StuffOutlineYellow";
    static constexpr const char* Green_Outline = "Green_Outline";
    static constexpr const char* Green_Outline_Transparent = "Green_Outline_Transparent";
    /// The texture channel the smoothed normals go to.
    static constexpr int NormalsChannel = 3;

    /// `source` may be null: such an outline is never created.
    explicit ObjectOutline(Platform::MeshFilter* source);
    ~ObjectOutline();
    ObjectOutline(const ObjectOutline&) = delete;
    ObjectOutline& operator=(const ObjectOutline&) = delete;

    /// The outline object exists.
    bool IsReady() const { return GO() != nullptr; }
    Platform::GameObject* GO() const { return _state->go.Get(); }
    /// Stays true once a creation began (IsReady tells when it is done).
    bool IsInProgress() const { return _state->inProgress; }

    /// Nothing without a source mesh, while a creation runs, or once ready. Otherwise clones the
    /// template `outlineName` under the source (inactive), gives it the source's mesh, sets
    /// "_OutlineWidth" on its shared material when `outlineWidth` > 0 (every outline of that
    /// template shares it), waits for the normals, writes them to the mesh, then calls
    /// `action`. An unknown template ends the creation without an outline or a call.
    void CreateAsync(const std::string& outlineName, float outlineWidth, std::function<void(ObjectOutline&)> action = {});
    /// Starts the normals once (callers may start them early).
    void CalculateOutlineNormalsIfNeeded();
    /// Activate or deactivate the outline object; nothing before it exists.
    void Show();
    void Hide();

private:
    /// What the worker writes. `finished` is set last, with release order, after `smoothed`.
    struct Normals {
        std::vector<Platform::Vector3> vertices;
        std::vector<Platform::Vector3> normals;
        std::vector<Platform::Vector3> smoothed;
        std::atomic<bool> finished{false};
    };
    /// Shared with the creation routine, which stops when the outline is gone.
    struct State {
        ObjectOutline* owner = nullptr;
        Platform::ObjectRef<Platform::MeshFilter> meshFilter;
        Platform::ObjectRef<Platform::GameObject> go;
        bool inProgress = false;
        bool normalsStarted = false;
        std::shared_ptr<Normals> normals = std::make_shared<Normals>();
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game
