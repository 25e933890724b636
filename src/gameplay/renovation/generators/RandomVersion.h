#pragma once
// A level object authored in up to three versions, its direct children "v1", "v2" and "v3": the
// generation run of a level attempt shows one of them at random and records the choice, which
// every later load replays.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Game {

struct LevelGenerationData;

/// Scene component; main thread. ChooseRandom runs once per level scene.
class RandomVersion : public Platform::Component {
public:
    using VersionList = std::vector<Platform::ObjectRef<Platform::GameObject>>;

    /// The object's level path, hashed; made on first use.
    const HashedString& SaveID();
    /// Finds and hides the versions, then shows the one the record holds under SaveID, else a
    /// uniformly drawn one, and records it. A stored index past the list shows none; without
    /// versions nothing is shown or hidden and 0 is recorded.
    void ChooseRandom(LevelGenerationData& genSave);
    /// Appends the direct children "v1", "v2", "v3" that exist, in that order (again on each call).
    void FindVersions();
    void HideAllVersions();
    /// Activates the listed version of that index; nothing for an index outside the list.
    void ShowVersion(std::int32_t selectedVersion);
    /// A uniformly random listed version; null with none.
    Platform::GameObject* GetRandomVersion() const;
    const VersionList& Versions() const { return _versions; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RandomVersion>(); }

private:
    std::optional<HashedString> _saveID;
    VersionList _versions;
};

}  // namespace Game
