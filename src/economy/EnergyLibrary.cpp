/*
 * Reads a JSON resource into a list of view settings and picks the entry that applies to an
 * amount. The first query by amount builds a map from limit to list index, which later queries
 * share until the next read.
 */
#include "economy/EnergyLibrary.h"

#include "economy/ContentAssetReading.h"
#include "platform/core/Errors.h"

namespace Game {

void EnergyViewSettings::Describe(Platform::Members<EnergyViewSettings>& m) {
    m.Field("_amountLimit", &EnergyViewSettings::_amountLimit)
        .Field("_view", &EnergyViewSettings::_view)
        .Field("_view3DObject", &EnergyViewSettings::_view3DObject);
}

EnergyLibrary* EnergyLibrary::Instance() { return ContentAssetReading::LoadLibrary<EnergyLibrary>(ResourceName); }

void EnergyLibrary::ReadAsset(const Platform::JsonValue& document) {
    ContentAssetReading::ReadMembers(*this, document, ResourceName);
    // The map holds indexes into the previous list, so it must not outlive a reread.
    _byAmountLimit.reset();
}

const EnergyViewSettings* EnergyLibrary::GetViewSettingsByAmount(std::int32_t amount) const {
    if (!_byAmountLimit) {
        std::map<std::int32_t, std::size_t> byLimit;
        for (std::size_t i = 0; i < _viewSettings.size(); ++i)
            if (!byLimit.emplace(_viewSettings[i]._amountLimit, i).second)
                throw Platform::ArgumentException("An item with the same key has already been added. Key: " +
                                                  std::to_string(_viewSettings[i]._amountLimit));
        _byAmountLimit = std::move(byLimit);
    }
    // With limits 0, 10 and 50, amount 10 finds 50 and steps back to 10; amount -1 finds 0, the
    // beginning, with nothing before it. An empty map also ends here with null.
    auto above = _byAmountLimit->upper_bound(amount);
    if (above == _byAmountLimit->begin()) return nullptr;
    return &_viewSettings[std::prev(above)->second];
}

const EnergyViewSettings* EnergyLibrary::GetDefaultViewSettings() const {
    return _viewSettings.empty() ? nullptr : &_viewSettings.front();
}

void EnergyLibrary::Describe(Platform::Members<EnergyLibrary>& m) { m.Field("_viewSettings", &EnergyLibrary::_viewSettings); }

}  // namespace Game
