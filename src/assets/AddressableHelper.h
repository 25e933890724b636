#pragma once
// The game's configuration of the asset service.

namespace Wendax::Assets {
struct AddressableServiceConfig;
}

namespace Game {

class AddressableHelper {
public:
    /// The asset module's configuration action: every download goes through a new
    /// DownloadOperationsFactory over the game's content catalogue (AssetStore::Main()).
    static void Configure(Wendax::Assets::AddressableServiceConfig& config);
};

}  // namespace Game
