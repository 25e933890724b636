/*
 * Runs a house scene as a level: it checks the content, ties the scene to its record in the player
 * save and hands control to the house stage. The record is found by scene name and shared: the
 * stage gets the whole of it, while GetLevelSaveData returns the level save inside the same
 * record. Input switching goes through the base level first and then to the panel buttons, which
 * are reached through the stage.
 */
#include "map/houses/HomeLevel.h"

#include "app/AppHost.h"
#include "decor/InventoryController.h"
#include "game/GameManager.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HouseControls.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "screens/GalleryUtils.h"
#include "services/ads/AdsService.h"
#include "state/GameSaveData.h"

namespace Game {

void HomeLevel::CreateLevelBackground() {
    if (auto* camera = GetRoomCamera())
        if (auto* real = camera->RealCamera()) {
            real->SetFarClipPlane(FarClipPlane);
            real->SetNearClipPlane(NearClipPlane);
        }
    if (auto* background = CreateRandomLevelBackground()) {
        // Only z is replaced; x and y stay as the background was created. The value, 169, is one
        // less than the far clip distance of 170 set above, so change the two together.
        auto position = background->GetTransform().LocalPosition();
        position.z = BackgroundZ;
        background->GetTransform().SetLocalPosition(position);
    }
}

std::string HomeLevel::FindContentError(const Platform::GameObject& root, const std::string& scene) {
    const std::string house = "The house '" + scene + "'";
    for (const auto* room : root.GetComponentsInChildren<HomeRoom>(true)) {
        const auto& object = room->GetGameObject();
        // Either surface is enough: a room with a floor and no wall passes.
        if (object.GetComponentsInChildren<RedecorWall>(true).empty() && object.GetComponentsInChildren<RedecorFloor>(true).empty())
            return house + " is not valid: room '" + object.Name() + "' has no wall or floor material.";
    }
    for (const auto* lock : root.GetComponentsInChildren<HouseRoomLock>(true))
        if (!lock->GetGameObject().GetComponentInParent<HomeRoom>(true))
            return house + " is not valid: the lock '" + lock->GetGameObject().Name() + "' is in no room.";
    return {};
}

void HomeLevel::InitStages() {
    SetLevelType(LevelType::House);
    // The check stands ahead of GetOrCreateHouseData, which would otherwise make a record for a
    // house that cannot be played.
    if (const auto error = FindContentError(GetGameObject(), LevelSceneName()); !error.empty()) {
        Platform::Console::LogError(error);
        if (auto* game = GameManager::Instance()) game->LoadMapScene(true);
        return;
    }
    auto* stage = GetGameObject().GetComponentInChildren<HomeRenovationStage>(true);
    _homeStage = stage;
    if (!stage) {
        Platform::Console::LogError("House level " + LevelSceneName() + " has no house stage");
        return;
    }
    // The record has to be in place before AwakeStage, because the stage reads IsCompleted from it
    // while waking to decide whether the house may be edited.
    if (auto* save = GameSaveData::Instance()) stage->SetHouseData(&save->GetOrCreateHouseData(LevelSceneName()));
    SetCurrentStage(stage);
    stage->GetGameObject().SetActive(true);
    stage->AwakeStage(this);
}

void HomeLevel::OnLoaded() {
    if (auto* ads = Vornis::AppHost::Instance() ? Wendax::AdsService::Instance() : nullptr) {
        ads->ShowInterstitial(HomeRenovationStage::HomeInPlacement, {});
        ads->ShowBanner();
    }
    if (GameSaveData::Instance()) InventoryController().InitOnHouseOpen();
}

LevelData* HomeLevel::GetLevelSaveData() {
    auto* save = GameSaveData::Instance();
    if (!save) return nullptr;
    // The house's record holds its level save, kept across visits.
    return &save->GetOrCreateHouseData(LevelSceneName()).HouseLevelData;
}

void HomeLevel::CompleteLevelWithoutUI() {
    if (auto* camera = GetRoomCamera()) {
        camera->MakeRoomPhoto({});
        // The photo has to be made before it can be fetched. Without one nothing is stored, and
        // the map is loaded all the same.
        if (auto photo = camera->GetRoomPhoto({})) GalleryUtils::SaveLevelScreenshot(LevelSceneName(), photo.get());
    }
    if (auto* game = GameManager::Instance()) game->LoadMapScene(true);
}

void HomeLevel::EnableHouseButtons(bool value) const {
    // Does nothing until InitStages has found a stage, or when there is no panel, so input can be
    // switched at any point of loading.
    auto* stage = HomeStage();
    if (auto* controls = stage ? stage->Controls() : nullptr) controls->EnableButtons(value);
}

void HomeLevel::EnableUserInput() {
    Level::EnableUserInput();
    EnableHouseButtons(true);
}

void HomeLevel::DisableUserInput() {
    Level::DisableUserInput();
    EnableHouseButtons(false);
}

}  // namespace Game
