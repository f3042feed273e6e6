/*
 * Steps coroutines from one wait to the next and fires delayed calls once their time has come.
 * start() runs a body at once to its first wait; resume() then visits the entries in start order,
 * runs the delayed calls and ends with collect(). Stopping only flags an entry, and collect()
 * destroys the flagged frames when depth_ is zero, that is, when no body started or resumed here
 * is still on the stack. Ids grow with each start and entries keep their order, which find() needs
 * for its binary search.
 */
#include "engine/object/SequenceScheduler.h"

#include "engine/object/Component.h"
#include "engine/time/Duration.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Waits end on the frame whose clock reaches them (120 frames of 1/60 s
// reach 2 s, rounding aside).
bool due(const Sequence::promise_type& promise, double now, std::uint64_t frame) {
    switch (promise.wait) {
    case Sequence::Wait::NextFrame:
        return frame >= promise.resumeFrame;
    case Sequence::Wait::Seconds:
        return durationElapsed(now, promise.resumeAt);
    case Sequence::Wait::Until:
        // This wait has no deadline: the predicate is called again on each pass until it returns
        // true.
        return (*promise.predicate)();
    }
    return false;
}

// Runs the body up to its next wait and turns a wait for seconds or the next
// frame into its deadline; false when the body has ended. The clock stands
// still while sequences run, so a pass reads it once for all of them.
bool runToNextWait(Sequence::Coroutine coroutine, double now, std::uint64_t frame) {
    coroutine.resume();
    // A finished coroutine stays suspended at its end, so its frame is still there for collect()
    // to destroy.
    if (coroutine.done()) return false;
    Sequence::promise_type& promise = coroutine.promise();
    if (promise.wait == Sequence::Wait::NextFrame) {
        promise.resumeFrame = frame + 1;
    } else if (promise.wait == Sequence::Wait::Seconds) {
        const float seconds = promise.seconds;
        // Counted from this pass's clock, not from the previous deadline: a wait of 2 s begun at
        // 5.0 ends at 7.0, and any lateness carries over into the next wait.
        promise.resumeAt = now + seconds;
    }
    return true;
}

} // namespace

SequenceScheduler::~SequenceScheduler() {
    clear();
}

SequenceHandle SequenceScheduler::start(Component& owner, Sequence sequence,
                                        std::string_view name) {
    // From here on the scheduler owns the coroutine frame and must destroy it.
    Sequence::Coroutine coroutine = sequence.release();
    if (!coroutine) return {};
    const std::size_t slot = entries_.size();
    const SequenceHandle handle{nextId_++};
    // Listed before its first run, so the body can already be found and stopped by handle, owner
    // or name.
    entries_.push_back({coroutine, &owner, handle.id, intern(name), false});
    // While depth_ is above zero collect() does nothing, which keeps this frame alive and `slot`
    // pointing at the same entry.
    ++depth_;
    // The body may start sequences of its own, which moves the entries.
    if (!runToNextWait(coroutine, time_.time(), time_.frameCount())) markStopped(entries_[slot]);
    --depth_;
    return handle;
}

const SequenceScheduler::Entry* SequenceScheduler::find(SequenceHandle sequence) const {
    // Entries stay in start order, so their ids are sorted.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), sequence.id,
                               [](const Entry& e, std::uint32_t id) { return e.id < id; });
    // The search lands on the first id not below the wanted one: among 3, 5 and 8, looking for 6
    // finds 8, so a collected sequence yields null.
    if (it == entries_.end() || it->id != sequence.id) return nullptr;
    return &*it;
}

void SequenceScheduler::stop(SequenceHandle sequence) {
    if (auto* entry = find(sequence)) markStopped(*const_cast<Entry*>(entry));
}

void SequenceScheduler::stop(const Component& owner, std::string_view name) {
    const std::uint16_t id = intern(name);
    for (Entry& entry : entries_)
        if (entry.owner == &owner && entry.name == id) markStopped(entry);
}

// Gives each distinct name one small number, so stopping by name compares integers. The empty name
// is 0, as names_ starts with it.
std::uint16_t SequenceScheduler::intern(std::string_view name) {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<std::uint16_t>(it - names_.begin());
    names_.emplace_back(name);
    return static_cast<std::uint16_t>(names_.size() - 1);
}

void SequenceScheduler::stopAll(const std::unordered_set<const Component*>& owners) {
    if (owners.empty()) return;
    for (Entry& entry : entries_)
        if (owners.contains(entry.owner)) markStopped(entry);
}

void SequenceScheduler::stopAll(const Component& owner) {
    for (Entry& entry : entries_)
        if (entry.owner == &owner) markStopped(entry);
}

bool SequenceScheduler::running(SequenceHandle sequence) const {
    const Entry* entry = find(sequence);
    // A stopped entry may linger until collect(), yet no longer counts as running.
    return entry && !entry->stopped;
}

std::size_t SequenceScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void SequenceScheduler::invoke(Component& owner, std::function<void(Component&)> call,
                               float delay) {
    // The handle is stored beside the pointer to tell, when the call falls due, whether the owner
    // may still be used.
    delayedCalls_.push_back({time_.time() + delay, &owner, owner.handle(), std::move(call)});
}

void SequenceScheduler::resume() {
    // Sequences started during this pass already ran to their first wait.
    const std::size_t count = entries_.size();
    const double now = time_.time();
    const std::uint64_t frame = time_.frameCount();
    ++depth_;
    for (std::size_t slot = 0; slot < count; ++slot) {
        const Entry& entry = entries_[slot];
        // A body resumed earlier in this pass may have stopped this one.
        if (entry.stopped) continue;
        // Copied out because the body may start sequences and reallocate entries_, leaving `entry`
        // dangling; afterwards the entry is reached by its slot again.
        const Sequence::Coroutine coroutine = entry.coroutine;
        if (due(coroutine.promise(), now, frame) && !runToNextWait(coroutine, now, frame))
            markStopped(entries_[slot]);
    }
    --depth_;
    runDelayedCalls();
    collect();
}

void SequenceScheduler::runDelayedCalls() {
    const double now = time_.time();
    // Calls queued by a running call wait for the next pass, even with a delay of zero.
    const std::size_t count = delayedCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!delayedCalls_[i].ownerHandle.alive()) {
            delayedCalls_[i].owner = nullptr;
            continue;
        }
        if (!durationElapsed(now, delayedCalls_[i].dueAt)) continue;
        // Moved out before it runs, as the call may use invoke() and reallocate the list. The
        // empty call left behind has a null owner, which marks it for the erase below.
        DelayedCall due = std::exchange(delayedCalls_[i], DelayedCall{0.0, nullptr, {}, {}});
        due.call(*due.owner);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return c.owner == nullptr; });
}

void SequenceScheduler::markStopped(Entry& entry) {
    // An entry stopped twice must count once, as stoppedCount_ tells collect() whether there is
    // work.
    if (entry.stopped) return;
    entry.stopped = true;
    ++stoppedCount_;
}

void SequenceScheduler::collect() {
    if (depth_ > 0 || stoppedCount_ == 0) return;
    stoppedCount_ = 0;
    // Survivors slide down in order: with the middle one of three stopped, the third moves to slot
    // 1 and the list shrinks to two.
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
        if (entries_[slot].stopped) {
            entries_[slot].coroutine.destroy();
            continue;
        }
        entries_[kept++] = entries_[slot];
    }
    entries_.resize(kept);
}

void SequenceScheduler::clear() {
    for (Entry& entry : entries_)
        markStopped(entry);
    // When called from inside a running body this does nothing yet; the flagged frames go at a
    // later collect().
    collect();
    delayedCalls_.clear();
}

} // namespace engine
