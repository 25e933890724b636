#include "gameplay/customisation/RenovationPlaceholder.h"

#include "decor/RedecorLibrary.h"
#include "gameplay/customisation/RedecorModel.h"
#include "platform/scene/GameObject.h"

namespace Game {

void RenovationPlaceholder::SellFurniture(bool /*addBucks*/, bool /*showFx*/) {
    if (WasSold) return;
    WasSold = true;
    _onSold.Raise(*this);
}

const LibraryObject* RenovationPlaceholder::AppliedLibraryObject() const { return _applied; }

Game::BundleID RenovationPlaceholder::LoadedObjectBundleID() const { return _applied ? _applied->BundleID() : Game::BundleID::Unknown; }

void RenovationPlaceholder::OnObjectChosen(RedecorLibraryObject* chosen) {
    if (!chosen) return;
    ApplyLibraryObject(chosen, true, "selector");
    Complete();
}

void RenovationPlaceholder::ApplyLibraryObject(RedecorLibraryObject* entry, bool /*callForConnectedPlaceholders*/,
                                               const std::string& /*reason*/) {
    if (entry == _applied) return;
    if (auto* model = _loadedModel.Get()) Platform::Object::Destroy(model);
    _loadedModel = nullptr;
    _applied = entry;
    if (!entry || !entry->IsDownloaded()) return;
    auto* library = RedecorLibrary::Instance();
    auto* model = library ? library->InstantiateSceneObject(*entry, entry->GuidString(), &GetTransform()) : nullptr;
    if (!model) return;
    model->GetTransform().SetLocalPosition({});
    model->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
    if (!model->GetComponent<RedecorModel>()) model->AddComponent<RedecorModel>()._categoryType = _categoryType;
    _loadedModel = model;
}

void RenovationPlaceholder::ApplyLibraryObjectByHash(std::int32_t guidHash) {
    auto* library = RedecorLibrary::Instance();
    ApplyLibraryObject(library ? library->GetObjectOrFirstObjectInCategory(guidHash, _categoryType, true) : nullptr, true, std::string());
}

RedecorModel* RenovationPlaceholder::PlaceholderModel() const {
    if (auto* model = _loadedModel.Get()) return model->GetComponent<RedecorModel>();
    return GetGameObject().GetComponentInChildren<RedecorModel>(true);
}

Platform::GameObject* RenovationPlaceholder::LoadedModel() const {
    auto* model = PlaceholderModel();
    return model ? &model->GetGameObject() : nullptr;
}

}  // namespace Game
