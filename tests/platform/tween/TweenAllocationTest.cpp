// Running tweens must not allocate per frame. Counts every allocation of the process through a
// replaced global operator new, so it lives in a test program of its own.
#include <gtest/gtest.h>

#include <vector>

#include "TweenSupport.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweens.h"
#include "support/CountingAllocator.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {
class TweenEngineMemory : public TweenTests::TweenTest {};
}  // namespace

TEST_F(TweenEngineMemory, RunningTweensDoNotAllocatePerFrame) {
    // The tweens keep pointers and references into both vectors, so neither may grow after this
    // point.
    std::vector<float> values(200);
    std::vector<Vector3> positions(20);
    int updates = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* value = &values[i];
        // Mixes eases, loop types, clocks and durations from 0.5 to 1.1 s, so that loop ends fall
        // on different frames. Endless loops keep each of these tweens running through the
        // measurement.
        Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5f + i % 7 * 0.1f)
            .SetEase(static_cast<Ease>(i % 31))
            .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Incremental)
            .SetUpdate(i % 3 == 0)
            .OnUpdate([&updates] { ++updates; });
    }
    for (Vector3& position : positions)
        Tweens::To([&position] { return position; }, [&position](Vector3 v) { position = v; }, Vector3::one, 0.3f)
            .SetLoops(-1, LoopType::Yoyo);
    Sequence sequence = Tweens::CreateSequence();
    float nested = 0;
    int callbacks = 0;
    sequence.Append(Tweens::To([&] { return nested; }, [&](float v) { nested = v; }, 5.0f, 0.2f))
        .AppendCallback([&callbacks] { ++callbacks; })
        .AppendInterval(0.1f)
        .SetLoops(-1, LoopType::Restart);
    // Still waiting when the test ends, which puts an idle tween among the running ones.
    Tweens::DelayedCall(1000, [] {});

    auto& engine = TweenEngine::Instance();
    engine.Tick(0.01f, 0.01f);  // every tween starts
    // The counter covers the whole process, so only the difference from here on counts; the setup
    // and the first tick are left out.
    long before = TestSupport::allocationCount.load();
    for (int frame = 0; frame < 300; ++frame) engine.Tick(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(TestSupport::allocationCount.load() - before, 0);
    // 200 tweens over 300 frames make at least 60000 updates, proof that the frames did real work.
    EXPECT_GT(updates, 300 * 200 - 1);
    // The sequence lasts 0.3 s, so five seconds hold about 16 rounds.
    EXPECT_GT(callbacks, 10);
}
