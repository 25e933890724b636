#pragma once
// The look of a reward, shared by every entity and screen that shows it. A screen asks a view for
// a capability (dynamic_cast to the interface) rather than for its kind. Pictures are sprites;
// object templates are names that the scene's PrefabTemplates clones.
//
// Sections: the capabilities, the view kinds.
#include <cstdint>
#include <memory>
#include <string>

#include "economy/IViewSources.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "state/Currency.h"
#include "state/InventoryPackType.h"

namespace Game {

class LibraryObject;
struct DecorationSlot;

/// Base of every view kind; views are made once per look and never removed.
class EntityView {
public:
    virtual ~EntityView() = default;
};

using SpritePtr = std::shared_ptr<const Platform::Sprite>;

class ISpriteView {
public:
    virtual ~ISpriteView() = default;
    virtual const SpritePtr& Icon() const = 0;
};
class ISpriteOutlinedView {
public:
    virtual ~ISpriteOutlinedView() = default;
    virtual const SpritePtr& IconOutlined() const = 0;
};
/// Alpha 0: no shine.
class IShine {
public:
    virtual ~IShine() = default;
    virtual Platform::Color ShineColor() const = 0;
};
/// A UI template for reward cells; empty when the view has none.
class I2DView {
public:
    virtual ~I2DView() = default;
    virtual const std::string& Entity2DView() const = 0;
};
/// A 3D template for reward containers; empty when the view has none.
class I3DView {
public:
    virtual ~I3DView() = default;
    virtual const std::string& Entity3DView() const = 0;
};
class IDescription {
public:
    virtual ~IDescription() = default;
    virtual const std::string& NameKey() const = 0;
    virtual const std::string& DescriptionKey() const = 0;
};
class IItemViewTexture {
public:
    virtual ~IItemViewTexture() = default;
    virtual const std::shared_ptr<Platform::Texture2D>& Texture() const = 0;
    virtual Platform::Rect UVRect() const = 0;
    virtual void SetTexture(std::shared_ptr<Platform::Texture2D> texture) = 0;
    virtual void SetUVRect(Platform::Rect rect) = 0;
};
/// The texture arrives later; `Loaded` is raised once it has (main thread).
class ILoadable {
public:
    virtual ~ILoadable() = default;
    virtual bool IsLoaded() const = 0;
    virtual Platform::Event<>& Loaded() = 0;
};

/// A sprite of a content picture name; null for an empty name. Headless pictures have a unit size.
SpritePtr NamedSprite(const std::string& name);

/// Icon, outlined icon, 2D and 3D templates and shine: each empty when its kind has no such member.
class PictureView : public EntityView, public ISpriteView, public I2DView, public I3DView, public IShine {
public:
    const SpritePtr& Icon() const override { return _icon; }
    const std::string& Entity2DView() const override { return _entity2DView; }
    const std::string& Entity3DView() const override { return _entity3DView; }
    Platform::Color ShineColor() const override { return _shineColor; }

protected:
    SpritePtr _icon;
    std::string _entity2DView;
    std::string _entity3DView;
    Platform::Color _shineColor{0.0f, 0.0f, 0.0f, 0.0f};
};

/// The pile of the currency for the amount's band.
class ResourceEntityView final : public PictureView, public ISpriteOutlinedView {
public:
    ResourceEntityView(const std::string& id, std::int32_t amount);
    const SpritePtr& IconOutlined() const override { return _iconOutlined; }

private:
    SpritePtr _iconOutlined;
};

/// The inventory pack's picture; the amount plays no part.
class ItemsPackEntityView final : public PictureView {
public:
    explicit ItemsPackEntityView(const std::string& id);
};

/// Icon and 3D object of the energy library's entry for the amount.
class EnergyEntityView final : public EntityView, public ISpriteView, public I3DView {
public:
    explicit EnergyEntityView(std::int32_t amount);
    const SpritePtr& Icon() const override { return _icon; }
    const std::string& Entity3DView() const override { return _entity3DView; }

private:
    SpritePtr _icon;
    std::string _entity3DView;
};

/// Preview picture and texts of a descriptor of the descriptors library.
class DescribedEntityView : public EntityView, public ISpriteView, public IDescription {
public:
    const SpritePtr& Icon() const override { return _icon; }
    const std::string& NameKey() const override { return _nameKey; }
    const std::string& DescriptionKey() const override { return _descriptionKey; }

protected:
    /// Fills from the descriptor of the id; empty when the library has none.
    void ReadDescriptor(const std::string& id);

private:
    SpritePtr _icon;
    std::string _nameKey;
    std::string _descriptionKey;
};

class MechanicsEntityView final : public DescribedEntityView {
public:
    explicit MechanicsEntityView(const std::string& id) { ReadDescriptor(id); }
};

class RecyclingObjectEntityView final : public DescribedEntityView {
public:
    explicit RecyclingObjectEntityView(const std::string& id) { ReadDescriptor(id); }
};

/// Icon of the avatar views library, shown through its shared reward template.
class AvatarEntityView final : public EntityView, public ISpriteView, public I2DView {
public:
    explicit AvatarEntityView(const std::string& id);
    const SpritePtr& Icon() const override { return _icon; }
    const std::string& Entity2DView() const override { return _entity2DView; }

private:
    SpritePtr _icon;
    std::string _entity2DView;
};

/// The 2D template of the entry (Info, id) of EntityViewsLibrary.
class InfoEntityView final : public EntityView, public I2DView {
public:
    explicit InfoEntityView(std::string id);
    const std::string& Entity2DView() const override { return _entity2DView; }
    const std::string& Id() const { return _id; }

private:
    std::string _id;
    std::string _entity2DView;
};

enum class CupType : std::int32_t { None = 0, Gold = 1, Silver = 2, Bronze = 3 };

/// Built by the result screen's cup stage, never by the cache.
class CupEntityView final : public EntityView, public ISpriteView, public I3DView {
public:
    explicit CupEntityView(CupType cupType);
    const SpritePtr& Icon() const override { return _icon; }
    const std::string& Entity3DView() const override { return _entity3DView; }

private:
    SpritePtr _icon;
    std::string _entity3DView;
};

/// An atlas texture that arrives with its item's icon.
class LoadableTextureView : public EntityView, public IItemViewTexture, public ILoadable {
public:
    const std::shared_ptr<Platform::Texture2D>& Texture() const override { return _texture; }
    Platform::Rect UVRect() const override { return _uvRect; }
    void SetTexture(std::shared_ptr<Platform::Texture2D> texture) override { _texture = std::move(texture); }
    void SetUVRect(Platform::Rect rect) override { _uvRect = rect; }
    bool IsLoaded() const override { return _isLoaded; }
    Platform::Event<>& Loaded() override { return _loaded; }

protected:
    /// Takes the texture now when the icon is loaded, else when it reports loaded (then raises Loaded).
    void Follow(std::shared_ptr<IItemIconLoad> icon);

    std::shared_ptr<IItemIconLoad> _iconLoad;

private:
    void TakeTexture();

    std::shared_ptr<Platform::Texture2D> _texture;
    Platform::Rect _uvRect;
    bool _isLoaded = false;
    Platform::Event<> _loaded;
    Platform::Subscription _iconLoaded;
};

/// The catalogue object's icon, rendered from its pooled preview content.
class FurnitureEntityView final : public LoadableTextureView {
public:
    explicit FurnitureEntityView(const std::string& id);
    const LibraryObject* StuffObject = nullptr;
};

/// The decoration slot's icon, from a pooled slot icon.
class DecorationItemEntityView final : public LoadableTextureView {
public:
    explicit DecorationItemEntityView(const std::string& id);
    std::shared_ptr<const DecorationSlot> Slot;
};

}  // namespace Game
