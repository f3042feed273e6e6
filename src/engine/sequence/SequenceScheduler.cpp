/*
 * Drives coroutines that suspend on a wait, and calls delayed by game time, against one shared
 * clock. start() stores a coroutine as an entry and runs it at once; a co_await then goes through
 * the promise's scheduler and slot to record in that entry what it waits for. resume() steps the
 * entries that are due, runs the due delayed calls and drops stopped entries. The slot in a
 * promise must equal its entry's index, so whatever moves an entry has to update both.
 */
#include "engine/sequence/SequenceScheduler.h"

#include "engine/core/Component.h"
#include "engine/scene/Operations.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Waits end on the frame whose clock reaches them; the slack absorbs the
// rounding of summed frame times (120 frames of 1/60 s are 2 s).
constexpr double kTimeSlack = 1e-6;
} // namespace

void WaitSeconds::await_suspend(Sequence::Coroutine coroutine) const {
    coroutine.promise().scheduler->waitSeconds(coroutine.promise().slot, seconds);
}

void WaitNextFrame::await_suspend(Sequence::Coroutine coroutine) const {
    coroutine.promise().scheduler->waitNextFrame(coroutine.promise().slot);
}

void WaitUntil::await_suspend(Sequence::Coroutine coroutine) const {
    coroutine.promise().scheduler->waitUntil(coroutine.promise().slot, &predicate);
}

SequenceScheduler::~SequenceScheduler() {
    clear();
}

SequenceHandle SequenceScheduler::start(Component& owner, Sequence sequence,
                                        std::string_view name) {
    Sequence::Coroutine coroutine = sequence.release();
    if (!coroutine) return {};
    const std::size_t slot = entries_.size();
    Entry entry;
    entry.coroutine = coroutine;
    entry.owner = &owner;
    entry.ownerHandle = owner.handle();
    entry.id = nextId_++;
    entry.name = name;
    entries_.push_back(std::move(entry));
    // Both must be set before the first step, since the body's first wait uses them to find its
    // entry.
    coroutine.promise().scheduler = this;
    coroutine.promise().slot = static_cast<std::uint32_t>(slot);
    const SequenceHandle handle{entries_[slot].id};
    step(slot);
    return handle;
}

// The coroutine is copied out and the entry looked up again afterwards, because the body may start
// another sequence and so reallocate entries_. A finished body is marked stopped here; its frame
// is destroyed later, in collect().
void SequenceScheduler::step(std::size_t slot) {
    const Sequence::Coroutine coroutine = entries_[slot].coroutine;
    ++depth_;
    coroutine.resume();
    --depth_;
    if (coroutine.done()) entries_[slot].stopped = true;
}

const SequenceScheduler::Entry* SequenceScheduler::find(SequenceHandle sequence) const {
    // Entries stay in start order, so their ids are sorted.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), sequence.id,
                               [](const Entry& e, std::uint32_t id) { return e.id < id; });
    if (it == entries_.end() || it->id != sequence.id) return nullptr;
    return &*it;
}

// Marks the entry and leaves its frame alone, so a sequence that stops itself runs on to its next
// suspension and is not resumed from there.
void SequenceScheduler::stop(SequenceHandle sequence) {
    if (auto* entry = find(sequence)) const_cast<Entry*>(entry)->stopped = true;
}

void SequenceScheduler::stop(const Component& owner, std::string_view name) {
    for (Entry& entry : entries_)
        if (entry.owner == &owner && entry.name == name) entry.stopped = true;
}

void SequenceScheduler::stopAll(const Component& owner) {
    for (Entry& entry : entries_)
        if (entry.owner == &owner) entry.stopped = true;
}

bool SequenceScheduler::running(SequenceHandle sequence) const {
    const Entry* entry = find(sequence);
    return entry && !entry->stopped && entry->ownerHandle.alive();
}

std::size_t SequenceScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& e) { return !e.stopped && e.ownerHandle.alive(); }));
}

void SequenceScheduler::invoke(Component& owner, std::string_view operation, float delay) {
    delayedCalls_.push_back({time_.time() + delay, &owner, owner.handle(), std::string(operation)});
}

void SequenceScheduler::waitSeconds(std::uint32_t slot, float seconds) {
    Entry& entry = entries_[slot];
    entry.wait = Wait::Seconds;
    // Counts scaled time: at 10.0 s a wait of 2 is due once time() comes within the slack of 12.0.
    entry.resumeAt = time_.time() + seconds;
}

void SequenceScheduler::waitNextFrame(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    entry.wait = Wait::NextFrame;
    // A wait begun in frame 41 is due from frame 42, so a second resume() in frame 41 leaves it
    // suspended.
    entry.resumeFrame = time_.frameCount() + 1;
}

// Keeps the pointer and copies nothing: the awaiter holding the predicate must outlive the wait,
// as a temporary in a co_await expression does.
void SequenceScheduler::waitUntil(std::uint32_t slot, const std::function<bool()>* predicate) {
    Entry& entry = entries_[slot];
    entry.wait = Wait::Until;
    entry.predicate = predicate;
}

bool SequenceScheduler::due(const Entry& entry) const {
    switch (entry.wait) {
    case Wait::Seconds:
        return time_.time() + kTimeSlack >= entry.resumeAt;
    case Wait::NextFrame:
        return time_.frameCount() >= entry.resumeFrame;
    case Wait::Until:
        return (*entry.predicate)();
    }
    return false;
}

void SequenceScheduler::resume() {
    // Sequences started during this pass already ran to their first wait.
    const std::size_t count = entries_.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        Entry& entry = entries_[slot];
        if (entry.stopped) continue;
        // The body may use its owner, so once the owner is gone the sequence is stopped instead of
        // resumed.
        if (!entry.ownerHandle.alive()) {
            entry.stopped = true;
            continue;
        }
        // The step may grow entries_ and invalidate `entry`, so nothing may use that reference
        // after it.
        if (due(entry)) step(slot);
    }
    runDelayedCalls();
    collect();
}

// Runs due calls in the order they were requested, not by due time. The count is fixed first, so a
// call added by an operation waits for a later pass, even with no delay.
void SequenceScheduler::runDelayedCalls() {
    const double now = time_.time() + kTimeSlack;
    const std::size_t count = delayedCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!delayedCalls_[i].ownerHandle.alive()) {
            delayedCalls_[i].owner = nullptr;
            continue;
        }
        if (delayedCalls_[i].dueAt > now) continue;
        // Moved out before the call, since the operation may grow delayedCalls_. The null owner
        // left behind marks the slot for the erase below.
        DelayedCall call = std::exchange(delayedCalls_[i], DelayedCall{0.0, nullptr, {}, {}});
        Operations::call(*call.owner, call.operation);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return c.owner == nullptr; });
}

void SequenceScheduler::collect() {
    // Inside a step a coroutine is still executing, and destroying its frame then would be
    // undefined; stopped entries stay until a collect() outside any step.
    if (depth_ > 0) return;
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
        if (entries_[slot].stopped) {
            entries_[slot].coroutine.destroy();
            continue;
        }
        // Closes gaps without reordering, which keeps the ids sorted for find(). With slot 1 of 0,
        // 1, 2 stopped, entry 2 moves to index 1 and its promise is told so.
        if (kept != slot) {
            entries_[kept] = std::move(entries_[slot]);
            entries_[kept].coroutine.promise().slot = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    entries_.resize(kept);
}

void SequenceScheduler::clear() {
    for (Entry& entry : entries_)
        entry.stopped = true;
    collect();
    delayedCalls_.clear();
}

} // namespace engine
