#pragma once
// The pools of the catalogue collection: containers, and cells per item type, copied from the
// templates on first need and parked deactivated under their roots between uses. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/RedecorObjectCollectionItemContainer.h"
#include "catalogue/RedecorObjectCollectionItems.h"
#include "catalogue/RedecorUIObjectPrices.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Game {


class RedecorCollectionObjectsFactory : public Platform::Component {
public:
    /// The template of one item type.
    struct CreatingConfig {
        RedecorObjectCollectionItemType itemType = RedecorObjectCollectionItemType::Ingame;
        Platform::ObjectRef<ObjectCollectionItemBase> objectTemplate;

        template <class Members>
        static void Describe(Members& m) {
            m.Field("itemType", &CreatingConfig::itemType).Field("objectTemplate", &CreatingConfig::objectTemplate);
        }
    };

    /// Names new cells "Object_{n}"; shared by every factory.
    static std::int32_t index;

    RedecorCollectionObjectsFactory() = default;
    RedecorCollectionObjectsFactory(const RedecorCollectionObjectsFactory& other)
        : Component(other),
          _containerTemplate(other._containerTemplate),
          _containersRoot(other._containersRoot),
          _objectsConfigs(other._objectsConfigs),
          _objectsRoot(other._objectsRoot),
          _objectPricesFactory(other._objectPricesFactory),
          _objectButtonsFactory(other._objectButtonsFactory) {}

    /// The last pooled container, active, under `parent` at scale one; a new copy of the
    /// template when the pool is empty.
    RedecorObjectCollectionItemContainer* PullObjectContainer(Platform::Transform* parent);
    /// Pooled under the containers root, deactivated.
    void PushObjectContainer(RedecorObjectCollectionItemContainer& container);
    /// The last pooled cell of the type, active under `parent`; else a new copy of its template.
    /// A type listed twice is a DuplicateKeyException; a type without a template logs an error
    /// and gives null.
    ObjectCollectionItemBase* PullObject(RedecorObjectCollectionItemType itemType, Platform::Transform* parent);
    /// Pooled by its item type under the cells root, deactivated.
    void PushObject(ObjectCollectionItemBase& cell);

    Platform::RectTransform* ObjectContainerRect() const;
    RedecorUIObjectPricesFactory* ObjectPricesFactory() const { return _objectPricesFactory.Get(); }
    RedecorUIObjectButtonsFactory* ObjectButtonsFactory() const { return _objectButtonsFactory.Get(); }
    std::size_t PooledContainers() const { return _containersPool.value.size(); }
    std::size_t PooledObjects(RedecorObjectCollectionItemType itemType) const;

    Platform::ObjectRef<RedecorObjectCollectionItemContainer> _containerTemplate;
    Platform::ObjectRef<Platform::RectTransform> _containersRoot;
    std::vector<CreatingConfig> _objectsConfigs;
    Platform::ObjectRef<Platform::RectTransform> _objectsRoot;
    Platform::ObjectRef<RedecorUIObjectPricesFactory> _objectPricesFactory;
    Platform::ObjectRef<RedecorUIObjectButtonsFactory> _objectButtonsFactory;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorCollectionObjectsFactory>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    using Pool = std::vector<Platform::ObjectRef<ObjectCollectionItemBase>>;

    CellTweens::Unshared<std::vector<Platform::ObjectRef<RedecorObjectCollectionItemContainer>>> _containersPool;
    CellTweens::Unshared<std::map<RedecorObjectCollectionItemType, Pool>> _objectsPool;
    CellTweens::Unshared<std::optional<std::map<RedecorObjectCollectionItemType, CreatingConfig>>> _objectsConfigsByType;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorCollectionObjectsFactory, "Game.RedecorCollectionObjectsFactory")
