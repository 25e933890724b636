#include "framework/ScriptableAsset.h"

namespace Tovik {

void ScriptableAsset::Destroy(ScriptableAsset* asset) {
    if (!asset || asset->_destroyed) return;
    asset->_destroyed = true;
    // OnDestroy may drop the last cached reference to the asset itself.
    const auto keepAlive = asset->weak_from_this().lock();
    asset->OnDestroy();
}

}  // namespace Tovik
