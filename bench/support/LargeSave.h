#pragma once
// The large records of the save benchmarks: a player far into the game (5,000 placed level
// objects, 50 houses) and one level record of about 1 MB.
#include <memory>
#include <string>

#include "state/GameSaveData.h"
#include "state/HashedString.h"

namespace SaveBench {

constexpr int LevelObjects = 5000;
constexpr int Houses = 50;
/// About 1 MB as BSON.
constexpr int LargeLevelObjects = 8000;

inline Game::StuffData PlacedItem(int i) {
    Game::StuffData item;
    item.SetParentIDHash(Game::HashedString::Compute("Room/Shelf_" + std::to_string(i % 40)));
    item.SetPos({i * 0.137f, 1.25f, -i * 0.011f});
    if (i % 3 == 0) item.SetLocRot({0, static_cast<float>(i % 360), 0});
    if (i % 5 == 0) item.SetScale({1.5f, 1.5f, 1.5f});
    item.SetArea({{i % 12, i % 9}, {i % 12 + 2, i % 9 + 1}});
    item.SetRotationIndex(i % 4);
    item.SetGuidHash(Game::HashedString::Compute("item-" + std::to_string(i * 7919 % 100'000)));
    return item;
}

inline void FillLevel(Game::LevelData& level, int objects, int offset) {
    level.LevelSceneName = "living_m_01";
    for (int i = 0; i < objects; ++i) {
        int n = offset + i;
        level.PlayData.Stuff.insert_or_assign(Game::HashedString::Compute("Room/item_" + std::to_string(n)), PlacedItem(n));
        level.PlayData.IntDictionary.insert_or_assign(n, n % 7);
    }
    for (int i = 0; i < 20; ++i) level.PlayData.Renovations[offset + i].SetVariant1(offset + i);
}

/// Half the objects in the story level, the rest spread over the houses' level saves.
inline std::unique_ptr<Game::GameSaveData> MakeSave() {
    auto save = std::make_unique<Game::GameSaveData>();
    save->LevelNumber = 120;
    for (int c : {0, 1, 2, 3, 10, 11, 20, 50, 51}) save->SetCurrency(c, 1000 + c, "bench");
    FillLevel(save->GetLevelSave(Game::LevelType::Default), LevelObjects / 2, 0);
    constexpr int perHouse = LevelObjects / 2 / Houses;
    for (int h = 0; h < Houses; ++h) {
        auto& house = save->GetOrCreateHouseData("sale_house_" + std::to_string(h));
        house.Progress = 0.5f;
        house.CompletedRooms = {1, 2, 3};
        FillLevel(house.HouseLevelData, perHouse, LevelObjects / 2 + h * perHouse);
    }
    return save;
}

inline Game::LevelData MakeLargeLevel() {
    Game::LevelData level;
    FillLevel(level, LargeLevelObjects, 0);
    return level;
}

}  // namespace SaveBench
