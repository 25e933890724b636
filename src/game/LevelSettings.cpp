/*
 * Fills a level's fields from explicit values, renovation settings or a contest; only the last
 * attaches an event.
 */
#include "game/LevelSettings.h"

namespace Game {

LevelSettings::LevelSettings(std::string id, std::int32_t size, Game::LevelType type)
    : _id(std::move(id)), _size(size), _type(type) {}

LevelSettings::LevelSettings(std::string id, std::shared_ptr<const RenovationLevelSettings> renovation)
    : _id(std::move(id)), _size(3), _type(Game::LevelType::Default), _renovation(std::move(renovation)) {}

// Members initialise in declaration order, so _id reads the room name before _liveOpsEvent takes
// the pointer; a null event gives an empty id.
LevelSettings::LevelSettings(LiveOpsEventPtr liveOpsEvent)
    : _id(liveOpsEvent ? liveOpsEvent->roomName : std::string()),
      _size(3),
      _type(Game::LevelType::LiveOpsLevel),
      _liveOpsEvent(std::move(liveOpsEvent)) {}

LevelSettings LevelSettings::CreateForLiveOps(std::string id, std::int32_t size, Game::LevelType type) {
    return LevelSettings(std::move(id), size, type);
}

}  // namespace Game
