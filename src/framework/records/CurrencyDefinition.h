#pragma once
// A currency's authored presentation: its name and icon.
#include <memory>
#include <string>
#include <utility>

#include "framework/ScriptableAsset.h"
#include "framework/records/ICurrency.h"

namespace Wendax {

/// Name() is the currency's name; the asset's own name stays reachable as ScriptableAsset::Name().
class CurrencyDefinition : public Tovik::ScriptableAsset, public ICurrency {
public:
    CurrencyDefinition() = default;
    CurrencyDefinition(std::string name, std::shared_ptr<const Platform::Sprite> icon)
        : _name(std::move(name)), _icon(std::move(icon)) {}

    const std::string& Name() const override { return _name; }
    std::shared_ptr<const Platform::Sprite> Icon() const override { return _icon; }
    void SetIcon(std::shared_ptr<const Platform::Sprite> icon) { _icon = std::move(icon); }

private:
    std::string _name;
    std::shared_ptr<const Platform::Sprite> _icon;
};

}  // namespace Wendax
