/*
 * Turns overlay requests into lines of text in call order. Targets are dereferenced for their
 * names, so they must not be null.
 */
#include "game/RecordingTutorialsSupport.h"

#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"

namespace GameTests {

namespace {

// Rounds to the nearest integer, so a delay of 0.25 s is written as 250.
std::string Whole(float value) { return std::to_string(std::lround(value)); }

}  // namespace

void RecordingTutorials::ShowClickHandAtUiObject(Platform::Transform* target, const Platform::Vector3& offset, float delay) {
    calls.push_back("hand " + target->GetGameObject().Name() + " " + Whole(offset.y) + " after " + Whole(delay * 1000));
}

// The callback is dropped, so no click is ever reported.
void RecordingTutorials::ShowShadeOver(Platform::Transform* target, std::function<void()>) {
    calls.push_back("shade " + target->GetGameObject().Name());
}

void RecordingTutorials::ShowShadeAround(Platform::Transform* target, Platform::Vector2 size, float) {
    calls.push_back("shade " + target->GetGameObject().Name() + " " + Whole(size.x) + "x" + Whole(size.y));
}

std::vector<std::string> RecordingTutorials::Take() { return std::exchange(calls, {}); }

}  // namespace GameTests
