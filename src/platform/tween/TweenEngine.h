#pragma once
// The frame system that owns and plays every tween.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"

namespace Platform::Tweening {

class TweenCore;
class SequenceCore;

/// Owns every tween in a pool of slots and plays the root ones each frame, in creation order,
/// on scaled or unscaled time. Main thread only.
///
/// Callbacks may create, kill or complete any tween, the running one included: tweens killed
/// during an update are only marked, and freed once the update is over; tweens created during
/// an update first play in the next one. A getter or setter that throws has its error logged to
/// the console and its tween killed. Running tweens cost no allocation per frame.
class TweenEngine final : public IFrameSystem {
public:
    /// After ordinary systems, so what tweens set this frame is what LateUpdate sees.
    static constexpr int UpdatePriority = 100;

    /// The process-wide engine, registered with the frame loop on first use.
    static TweenEngine& Instance();

    void Update() override;
    /// Drops every tween without callbacks: nothing survives into the new loop.
    void OnLoopReset() override;
    /// One update with the given deltas (seconds); Update passes the frame loop's.
    void Tick(float scaledDelta, float unscaledDelta);

    /// Takes a new tween; it plays from the next update.
    Tween Add(std::unique_ptr<TweenCore> tween);
    Sequence AddSequence(std::unique_ptr<SequenceCore> sequence);
    /// The live tween a handle names, or null.
    TweenCore* Find(std::uint32_t slot, std::uint32_t generation) const;

    /// Root tweens only; see Tween::Kill and Tween::Complete. Complete returns false when the
    /// tween cannot complete (endless loops).
    void Kill(TweenCore& tween, bool complete);
    bool Complete(TweenCore& tween);
    /// Moves a tween that has not played yet into a sequence (see Sequence for the errors).
    void Nest(SequenceCore& sequence, double atPosition, TweenCore& tween);

    /// Root tweens whose id, or target, matches; each returns how many it affected.
    int Kill(const TweenId& targetOrId, bool complete);
    int Complete(const TweenId& targetOrId);
    bool IsTweening(const TweenId& targetOrId) const;
    /// True while a matching root tween is alive that ends by itself within `seconds` from now
    /// (its delay included): endless loops and longer waits do not count.
    bool IsEndingWithin(const TweenId& targetOrId, double seconds) const;
    int KillAll(bool complete);
    /// Live tweens, nested ones included.
    std::size_t ActiveCount() const;
    /// Reserves room for that many live tweens and sequences, so that reaching them allocates no
    /// slot storage; never shrinks.
    void SetCapacity(std::size_t tweens, std::size_t sequences);
    /// How many live tweens and sequences fit without growing the slot storage.
    std::size_t Capacity() const { return _slots.capacity(); }

    /// A held tween's id and target, kept in step with the index Kill, Complete and IsTweening look in.
    void SetId(TweenCore& tween, TweenId id);
    void SetTarget(TweenCore& tween, const void* target);

private:
    class BusyScope;
    /// Held tweens a key can match, in creation order.
    using Bucket = std::vector<TweenCore*>;
    struct Slot {
        std::unique_ptr<TweenCore> core;
        std::uint32_t generation = 1;
    };

    TweenEngine();

    std::uint32_t Store(std::unique_ptr<TweenCore> tween);
    void Step(TweenCore& tween, double delta);
    template <class F>
    void Guarded(TweenCore& tween, F&& action);
    void KillTree(TweenCore& tween);
    template <class F>
    int ForEachRoot(const TweenId* key, F&& action);
    /// The bucket a key looks in (by address: ids and targets), or null.
    Bucket* FindBucket(const TweenId& key);
    const Bucket* FindBucket(const TweenId& key) const;
    /// The first tween of `key`'s bucket created after `after` and before `before`, or null.
    TweenCore* NextIndexed(const TweenId& key, std::uint64_t after, std::uint64_t before);
    void Index(TweenCore& tween);
    void Unindex(TweenCore& tween);
    static void Insert(Bucket& bucket, TweenCore& tween);
    static void Erase(Bucket& bucket, const TweenCore& tween);
    void Collect();

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<TweenCore*> _roots;
    std::vector<TweenCore*> _dead;
    std::vector<TweenCore*> _freeing;
    std::unordered_map<const void*, Bucket> _byAddress;
    std::unordered_map<std::string, Bucket> _byText;
    std::uint64_t _created = 0;
    int _busy = 0;
    bool _collecting = false;
    bool _rootsDirty = false;
};

}  // namespace Platform::Tweening
