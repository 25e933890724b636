/*
 * Owns the tweens in reusable slots, plays the roots every frame and finds tweens by id or target.
 * `_roots` is in creation order, and each index bucket is sorted by the same creation rank.
 * Killing marks a tween and queues it in `_dead`; when the outermost BusyScope closes, Collect
 * takes it out of the roots, the index and its slot and frees it. Until then killed and newly
 * nested tweens can still turn up in those lists, so every walk that acts on tweens skips them.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenCore.h"

namespace Platform::Tweening {

// Defers freeing killed tweens until the outermost engine call returns, so no callback ever
// runs on a tween whose storage is gone.
class TweenEngine::BusyScope {
public:
    explicit BusyScope(TweenEngine& engine) : _engine(engine) { ++_engine._busy; }
    ~BusyScope() {
        if (--_engine._busy == 0) _engine.Collect();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenEngine& _engine;
};

TweenEngine& TweenEngine::Instance() {
    // Never destroyed: the captures of tweens alive at exit may refer to other process-wide
    // objects, and their order of destruction is unknown.
    static TweenEngine* engine = new TweenEngine();
    return *engine;
}

TweenEngine::TweenEngine() { FrameLoop::Instance().AddSystem(this, UpdatePriority); }

void TweenEngine::Update() {
    auto& loop = FrameLoop::Instance();
    Tick(loop.DeltaTime(), loop.UnscaledDeltaTime());
}

void TweenEngine::OnLoopReset() {
    BusyScope busy(*this);
    for (Slot& slot : _slots) {
        if (!slot.core || slot.core->IsKilled()) continue;
        // Marked here rather than through KillTree, which would run OnKill. Going over the slots
        // reaches nested tweens as well, so sequences need no walk of their own.
        slot.core->MarkKilled();
        _dead.push_back(slot.core.get());
    }
    _rootsDirty = true;
}

void TweenEngine::Tick(float scaledDelta, float unscaledDelta) {
    BusyScope busy(*this);
    // Tweens created by callbacks are appended and wait for the next update.
    std::size_t count = _roots.size();
    // Walks by index because a callback may add a tween and reallocate `_roots`. Nothing is
    // removed before the scope closes, so the indexes keep their meaning.
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& tween = *_roots[i];
        if (tween.IsKilled() || tween.Parent() || !tween.IsPlaying()) continue;
        Step(tween, tween.IsUnscaled() ? unscaledDelta : scaledDelta);
    }
}

void TweenEngine::Step(TweenCore& tween, double delta) {
    // Also turns away NaN. With a delta of 0 the tween neither starts nor fires OnUpdate, so a
    // zero-length tween waits for a frame in which time advances.
    if (!(delta > 0)) return;
    Guarded(tween, [&] {
        tween.Goto(tween.Position() + delta, true);
        // A Complete call from one of the tween's callbacks leaves a request, carried out here
        // once the first Goto has returned.
        if (!tween.IsKilled() && tween.TakeCompleteRequest()) tween.Goto(tween.FullDuration(), true);
    });
    if (!tween.IsKilled() && tween.IsCompleted()) KillTree(tween);
}

// Kills the tween when `action` fails. Errors of the tween's own handlers stop in
// TweenCallback::Invoke, so a failure here comes from elsewhere, such as a getter or setter.
template <class F>
void TweenEngine::Guarded(TweenCore& tween, F&& action) {
    // The tween's object is probably gone; stop animating it rather than throw every frame.
    if (!Console::Guarded(action)) KillTree(tween);
}

std::uint32_t TweenEngine::Store(std::unique_ptr<TweenCore> tween) {
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    tween->SetSlot(slot);
    // Must come before Index, which sorts by this rank. Ranks start at 1, so 0 can stand for
    // "before the first" in keyed walks.
    tween->SetOrder(++_created);
    Index(*tween);
    _roots.push_back(tween.get());
    _slots[slot].core = std::move(tween);
    return slot;
}

Tween TweenEngine::Add(std::unique_ptr<TweenCore> tween) {
    std::uint32_t slot = Store(std::move(tween));
    return Tween(slot, _slots[slot].generation);
}

Sequence TweenEngine::AddSequence(std::unique_ptr<SequenceCore> sequence) {
    std::uint32_t slot = Store(std::move(sequence));
    return Sequence(slot, _slots[slot].generation);
}

TweenCore* TweenEngine::Find(std::uint32_t slot, std::uint32_t generation) const {
    // A default handle carries the largest slot number and ends here.
    if (slot >= _slots.size()) return nullptr;
    const Slot& entry = _slots[slot];
    // Collect raises the generation when it frees a slot, so a handle from generation 2 finds
    // nothing once the slot is at 3. A killed tween counts as gone even before it is freed, so its
    // handle is already inert inside OnKill.
    if (entry.generation != generation || !entry.core || entry.core->IsKilled()) return nullptr;
    return entry.core.get();
}

void TweenEngine::Kill(TweenCore& tween, bool complete) {
    if (tween.IsKilled() || tween.Parent()) return;
    // Completing removes the tween (from inside its own callback: once its update returns).
    if (complete && Complete(tween)) return;
    KillTree(tween);
}

bool TweenEngine::Complete(TweenCore& tween) {
    if (tween.IsKilled() || tween.Parent() || std::isinf(tween.FullDuration())) return false;
    // Jumping now would run a second Goto inside the one in progress, so the jump is left as a
    // request. The true result keeps Kill from removing the tween before that.
    if (tween.IsMoving()) {
        tween.RequestComplete();
        return true;
    }
    BusyScope busy(*this);
    Guarded(tween, [&] { tween.Goto(tween.FullDuration(), true); });
    if (!tween.IsKilled()) KillTree(tween);
    return true;
}

// Every check comes before Insert, so a refused call leaves both timelines as they were.
void TweenEngine::Nest(SequenceCore& sequence, double atPosition, TweenCore& tween) {
    if (tween.Parent()) throw InvalidOperationException("The tween is already nested in a sequence.");
    if (tween.HasStarted())
        throw InvalidOperationException("A tween that has started playing cannot be added to a sequence.");
    if (std::isinf(tween.FullDuration()))
        throw InvalidOperationException("A tween that loops forever cannot be added to a sequence.");
    // Climbs from the sequence to its outermost parent, which also catches indirect cycles: with A
    // nested in B, adding B to A meets B on the first step up.
    for (const TweenCore* at = &sequence; at; at = at->Parent())
        if (at == &tween) throw InvalidOperationException("A sequence cannot contain itself.");
    BusyScope busy(*this);
    sequence.Insert(atPosition, tween);
    // Makes Collect drop the tween from the roots; until then walks skip it by its parent.
    _rootsDirty = true;
}

void TweenEngine::KillTree(TweenCore& tween) {
    if (tween.IsKilled()) return;
    BusyScope busy(*this);
    // Marked first, so a kill coming back from a callback returns at once and OnKill runs one
    // time. Children are killed before this tween's own OnKill, and each is queued separately
    // because each has its own slot to free.
    tween.MarkKilled();
    _dead.push_back(&tween);
    if (!tween.Parent()) _rootsDirty = true;
    if (tween.IsSequence()) static_cast<SequenceCore&>(tween).ForEachChild([&](TweenCore& child) { KillTree(child); });
    tween.OnKill().Invoke();
}

// Applies `action` to each live root, or to those matching `key`, and returns how many times it
// answered true. A null key means all roots, an empty one none.
template <class F>
int TweenEngine::ForEachRoot(const TweenId* key, F&& action) {
    BusyScope busy(*this);
    int count = 0;
    auto visit = [&](TweenCore& tween) {
        if (tween.IsKilled() || tween.Parent() || (key && !tween.Matches(*key))) return;
        if (action(tween)) ++count;
    };
    if (key) {
        // The index, walked again after each action: callbacks may change ids and targets. Only
        // tweens that exist now: those their callbacks create are left alone.
        if (key->IsEmpty()) return 0;
        // With 7 tweens created so far this is 8, the rank the next one will get, so tweens made
        // during the walk fall outside it.
        const std::uint64_t before = _created + 1;
        for (std::uint64_t after = 0; TweenCore* tween = NextIndexed(*key, after, before);) {
            after = tween->Order();
            visit(*tween);
        }
        return count;
    }
    std::size_t size = _roots.size();
    for (std::size_t i = 0; i < size; ++i) visit(*_roots[i]);
    return count;
}

int TweenEngine::Kill(const TweenId& targetOrId, bool complete) {
    return ForEachRoot(&targetOrId, [&](TweenCore& tween) {
        Kill(tween, complete);
        return true;
    });
}

int TweenEngine::Complete(const TweenId& targetOrId) {
    // Counts those Complete accepts, so endless loops are left out, whereas Kill counts every root
    // it visits.
    return ForEachRoot(&targetOrId, [&](TweenCore& tween) { return Complete(tween); });
}

int TweenEngine::KillAll(bool complete) {
    return ForEachRoot(nullptr, [&](TweenCore& tween) {
        Kill(tween, complete);
        return true;
    });
}

bool TweenEngine::IsTweening(const TweenId& targetOrId) const {
    if (targetOrId.IsEmpty()) return false;
    if (const Bucket* bucket = FindBucket(targetOrId))
        for (const TweenCore* tween : *bucket)
            if (!tween->IsKilled() && !tween->Parent() && tween->Matches(targetOrId)) return true;
    return false;
}

// Compares the time left on the whole timeline, any remaining delay and loops included: delay 1,
// duration 2 and position 2.5 leave 0.5. Endless loops have infinite time left and fail for any
// finite `seconds`. One matching root is enough, and a paused one counts too.
bool TweenEngine::IsEndingWithin(const TweenId& targetOrId, double seconds) const {
    if (targetOrId.IsEmpty()) return false;
    if (const Bucket* bucket = FindBucket(targetOrId))
        for (const TweenCore* tween : *bucket)
            if (!tween->IsKilled() && !tween->Parent() && tween->Matches(targetOrId) &&
                tween->FullDuration() - tween->Position() <= seconds)
                return true;
    return false;
}

TweenEngine::Bucket* TweenEngine::FindBucket(const TweenId& key) {
    return const_cast<Bucket*>(std::as_const(*this).FindBucket(key));
}

const TweenEngine::Bucket* TweenEngine::FindBucket(const TweenId& key) const {
    if (key.IsText()) {
        auto it = _byText.find(key.Text());
        return it == _byText.end() ? nullptr : &it->second;
    }
    // Address ids and targets share this map, so one lookup serves both. `find` is used so that
    // asking for an unknown key adds no empty bucket.
    auto it = _byAddress.find(key.Address());
    return it == _byAddress.end() ? nullptr : &it->second;
}

// Finds the lowest rank strictly between `after` and `before`. In a bucket of 2, 5 and 9 with
// `before` 9, `after` 2 gives 5 and `after` 5 gives null. Resuming by rank keeps the walk valid
// when the bucket has changed or gone in the meantime.
TweenCore* TweenEngine::NextIndexed(const TweenId& key, std::uint64_t after, std::uint64_t before) {
    Bucket* bucket = FindBucket(key);
    if (!bucket) return nullptr;
    auto it = std::upper_bound(bucket->begin(), bucket->end(), after,
                               [](std::uint64_t order, const TweenCore* tween) { return order < tween->Order(); });
    return it != bucket->end() && (*it)->Order() < before ? *it : nullptr;
}

namespace {

// Where a tween of that rank is, or goes, in a bucket.
auto Position(std::vector<TweenCore*>& bucket, const TweenCore& tween) {
    return std::lower_bound(bucket.begin(), bucket.end(), tween.Order(),
                            [](const TweenCore* held, std::uint64_t order) { return held->Order() < order; });
}

}  // namespace

void TweenEngine::Insert(Bucket& bucket, TweenCore& tween) {
    auto it = Position(bucket, tween);
    // A tween whose id is the same address as its target arrives twice for one bucket and is held
    // once.
    if (it == bucket.end() || *it != &tween) bucket.insert(it, &tween);
}

void TweenEngine::Erase(Bucket& bucket, const TweenCore& tween) {
    auto it = Position(bucket, tween);
    if (it != bucket.end() && *it == &tween) bucket.erase(it);
}

void TweenEngine::SetId(TweenCore& tween, TweenId id) {
    // Unindex reads the key from the tween, so it has to run before the change and Index after it.
    // In the wrong order the old bucket would keep a pointer that Collect no longer finds, and it
    // would dangle once the tween is freed.
    Unindex(tween);
    tween.SetId(std::move(id));
    Index(tween);
}

void TweenEngine::SetTarget(TweenCore& tween, const void* target) {
    Unindex(tween);
    tween.SetTarget(target);
    Index(tween);
}

void TweenEngine::Index(TweenCore& tween) {
    const TweenId& id = tween.Id();
    if (id.IsText()) {
        Insert(_byText[id.Text()], tween);
    } else if (id.Address()) {
        Insert(_byAddress[id.Address()], tween);
    }
    if (tween.Target()) Insert(_byAddress[tween.Target()], tween);
}

void TweenEngine::Unindex(TweenCore& tween) {
    // Keyed walks look their bucket up again at each step, so an empty one can go at once.
    auto erase = [&](auto& buckets, const auto& key) {
        auto it = buckets.find(key);
        // Happens when id and target are the same address and the first pass already removed the
        // emptied bucket.
        if (it == buckets.end()) return;
        Erase(it->second, tween);
        if (it->second.empty()) buckets.erase(it);
    };
    const TweenId& id = tween.Id();
    if (id.IsText())
        erase(_byText, id.Text());
    else if (id.Address())
        erase(_byAddress, id.Address());
    if (tween.Target()) erase(_byAddress, tween.Target());
}

std::size_t TweenEngine::ActiveCount() const {
    std::size_t count = 0;
    for (const Slot& slot : _slots)
        if (slot.core && !slot.core->IsKilled()) ++count;
    return count;
}

void TweenEngine::Collect() {
    // A destructor run below may open and close a BusyScope and so call in here again. It returns
    // at once, and the outer loop picks up what it queued.
    if (_collecting) return;
    _collecting = true;
    // Freeing runs destructors of callbacks' captures, which may kill or create tweens in turn.
    while (_rootsDirty || !_dead.empty()) {
        // Done before any freeing, because the test reads each tween through its pointer.
        if (std::exchange(_rootsDirty, false))
            std::erase_if(_roots, [](const TweenCore* tween) { return tween->IsKilled() || tween->Parent(); });
        // Swapped out so that kills made by destructors go to `_dead` for the next round and do
        // not disturb the vector being walked.
        _freeing.swap(_dead);
        for (TweenCore* tween : _freeing) {
            Unindex(*tween);
            Slot& slot = _slots[tween->Slot()];
            // Moved out and destroyed last: a destructor may create a tween, which can grow
            // `_slots` and invalidate `slot`, or take this very slot. By then the generation is
            // raised, so old handles are inert.
            std::unique_ptr<TweenCore> owned = std::move(slot.core);
            ++slot.generation;
            _freeSlots.push_back(tween->Slot());
            owned.reset();
        }
        _freeing.clear();
    }
    _collecting = false;
}

// Tweens and sequences share the same slots, hence the sum. It reserves room and sets no limit;
// the index buckets are not covered.
void TweenEngine::SetCapacity(std::size_t tweens, std::size_t sequences) {
    const auto total = tweens + sequences;
    _slots.reserve(total);
    _freeSlots.reserve(total);
    _roots.reserve(total);
    _dead.reserve(total);
    _freeing.reserve(total);
}

}  // namespace Platform::Tweening
