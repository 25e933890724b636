// Saving and loading a large player record (5,000 placed level objects, 50 houses) as JSON text
// (the cloud save's form) and as BSON (the save file's form).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Bson.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"

namespace {

using Game::GameSaveData;
using Platform::RecordSerializer;

constexpr int LevelObjects = 5000;
constexpr int Houses = 50;

Game::StuffData PlacedItem(int i) {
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

void FillLevel(Game::LevelData& level, int objects, int offset) {
    level.LevelSceneName = "living_m_01";
    for (int i = 0; i < objects; ++i) {
        int n = offset + i;
        level.PlayData.Stuff.insert_or_assign(Game::HashedString::Compute("Room/item_" + std::to_string(n)), PlacedItem(n));
        level.PlayData.IntDictionary.insert_or_assign(n, n % 7);
    }
    for (int i = 0; i < 20; ++i) level.PlayData.Renovations[offset + i].SetVariant1(offset + i);
}

// Half the objects in the story level, the rest spread over the houses' level saves.
std::unique_ptr<GameSaveData> MakeSave() {
    auto save = std::make_unique<GameSaveData>();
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

void BM_SaveText(benchmark::State& state) {
    auto save = MakeSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = RecordSerializer::ToJson(*save);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

void BM_LoadText(benchmark::State& state) {
    auto text = RecordSerializer::ToJson(*MakeSave());
    for (auto _ : state) {
        auto save = std::make_unique<GameSaveData>();
        RecordSerializer::Populate(Platform::JsonText::Parse(text), *save);
        save->OnAfterLoad();
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond);

void BM_SaveBinary(benchmark::State& state) {
    auto save = MakeSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto binary = RecordSerializer::ToBson(*save);
        bytes = binary.size();
        benchmark::DoNotOptimize(binary);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveBinary)->Unit(benchmark::kMillisecond);

void BM_LoadBinary(benchmark::State& state) {
    auto binary = RecordSerializer::ToBson(*MakeSave());
    for (auto _ : state) {
        auto save = std::make_unique<GameSaveData>();
        RecordSerializer::Populate(Platform::Bson::Decode(binary), *save, Platform::DataFormat::Binary);
        save->OnAfterLoad();
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_LoadBinary)->Unit(benchmark::kMillisecond);

}  // namespace
