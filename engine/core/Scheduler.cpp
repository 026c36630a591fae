#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Waits are authored in float seconds and time adds up in steps: without a little slack a 0.1 s
// wait over 0.05 s frames could end a frame late.
constexpr double kTimeSlack = 1e-5;
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto& e : _routines)
        if (e->handle) e->handle.destroy();
}

// ---- routines -------------------------------------------------------------------------------------

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = ++_nextId;
    entry->handle = handle;
    entry->owner = owner;
    if (owner) {
        entry->ownerHandle = owner->handle();
        _owners.insert(owner);
    }
    Entry& e = *entry;
    e.index = _routines.size();
    _routines.push_back(std::move(entry));
    _waits.emplace_back();
    _live.insert(e.id);
    RoutineHandle result(e.id);
    Resume(e);
    return result;
}

void Scheduler::Resume(Entry& e) {
    e.running = true;
    _runningStack.push_back(&e);
    e.handle.resume();
    _runningStack.pop_back();
    e.running = false;
    if (!e.handle.done()) {
        // Where a routine waiting for seconds wakes: the loop skips it until then.
        const RoutineWait& w = e.handle.promise().wait;
        Wait& wait = _waits[e.index];
        wait.wakeAt = w.kind == RoutineWait::Kind::ScaledSeconds ? w.until : -std::numeric_limits<double>::infinity();
        wait.kind = w.kind;
        return;
    }
    if (auto error = e.handle.promise().error) {
        // A failing routine ends; the game goes on.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            Log::Error(fmt::format("Routine failed: {}", ex.what()));
        } catch (...) {
            Log::Error("Routine failed with an unknown exception");
        }
    }
    MarkStopped(e);
    // A routine waiting for this one goes on at once, in the same step.
    std::uint64_t finished = e.id;
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (_waits[i].kind != RoutineWait::Kind::OtherRoutine) continue;
        Entry& waiter = *_routines[i];
        if (waiter.stopped || waiter.running) continue;
        if (waiter.handle.promise().wait.routine == finished && !OwnerGone(waiter)) Resume(waiter);
    }
}

void Scheduler::Stop(RoutineHandle routine) {
    for (auto& e : _routines)
        if (e->id == routine.id() && !e->stopped) {
            MarkStopped(*e);
        }
    Sweep();
}

void Scheduler::StopRoutinesOf(const Component* owner) {
    // Most components never schedule anything; a city deactivating its props then walks no list.
    if (!owner || !_owners.contains(owner)) return;
    for (auto& e : _routines)
        if (e->owner == owner && !e->stopped) {
            MarkStopped(*e);
        }
    Sweep();
}

void Scheduler::ForgetOwner(const Component* owner) {
    if (!owner || !_owners.contains(owner)) return;
    StopRoutinesOf(owner);
    for (auto& inv : _invokes)
        if (inv->owner == owner) inv->cancelled = true;
    _owners.erase(owner);
}

const Component* Scheduler::RunningOwner() const { return _runningStack.empty() ? nullptr : _runningStack.back()->owner; }

bool Scheduler::OwnerGone(const Entry& e) const {
    if (!e.owner) return false;
    auto* c = static_cast<Component*>(ObjectTable::Resolve(e.ownerHandle));
    return !c || c->IsDestroyRequested();
}

bool Scheduler::Ready(const Entry& e, int frame, double scaledNow) const {
    const RoutineWait& w = e.handle.promise().wait;
    bool laterFrame = frame > w.frame;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return laterFrame;
        case RoutineWait::Kind::ScaledSeconds: return laterFrame && scaledNow + kTimeSlack >= w.until;
        case RoutineWait::Kind::RealSeconds: return laterFrame && Time::realtimeSinceStartupAsDouble() + kTimeSlack >= w.until;
        case RoutineWait::Kind::Until: return laterFrame && w.condition && w.condition();
        case RoutineWait::Kind::OtherRoutine: return !IsRunning(w.routine);
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void Scheduler::MarkStopped(Entry& e) {
    e.stopped = true;
    _live.erase(e.id);
    _sweepDue = true;
}

void Scheduler::Sweep() {
    if (_stepping || !_sweepDue) return;  // the loop step sweeps when it is done
    _sweepDue = false;
    // Coroutine frames are destroyed only when not on the stack (a routine may stop itself).
    std::size_t out = 0;
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        std::unique_ptr<Entry>& e = _routines[i];
        if (e->stopped && !e->running) {
            e->handle.destroy();
            continue;
        }
        if (e->stopped) _sweepDue = true;  // stopped from inside: freed once it has returned
        if (out != i) {
            _waits[out] = _waits[i];
            _routines[out] = std::move(e);
        }
        _routines[out]->index = out;
        ++out;
    }
    _routines.resize(out);
    _waits.resize(out);
}

// ---- delayed calls --------------------------------------------------------------------------------

void Scheduler::Invoke(Component* owner, std::string name, std::function<void()> call, float delay, float repeatRate) {
    if (!call) return;
    if (!std::isfinite(delay) || !std::isfinite(repeatRate)) {
        Log::Warning(fmt::format("Invoke '{}': delay and rate must be finite numbers; not scheduled", name));
        return;
    }
    auto inv = std::make_unique<Invocation>();
    inv->owner = owner;
    if (owner) {
        inv->ownerHandle = owner->handle();
        _owners.insert(owner);
    }
    inv->name = std::move(name);
    inv->call = std::move(call);
    inv->due = Time::timeAsDouble() + std::max(0.0f, delay);
    inv->rate = repeatRate;
    inv->order = ++_nextOrder;
    _invokes.push_back(std::move(inv));
}

void Scheduler::CancelInvoke(const Component* owner, std::string_view name) {
    for (auto& inv : _invokes)
        if (inv->owner == owner && (name.empty() || inv->name == name)) inv->cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
    for (const auto& inv : _invokes)
        if (!inv->cancelled && inv->owner == owner && (name.empty() || inv->name == name)) return true;
    return false;
}

// ---- loop steps -----------------------------------------------------------------------------------

void Scheduler::RunAfterUpdate() {
    _stepping = true;
    const double now = Time::timeAsDouble() + kTimeSlack;
    // Due delayed calls, earliest first. A repeating call catches up after a long frame, a bounded
    // number of times so a tiny rate cannot stall the frame; calls scheduled by these calls wait for
    // the next frame, so a call that re-invokes itself with no delay cannot loop for ever.
    constexpr int kMaxCatchUp = 100;
    const std::uint64_t lastOrder = _nextOrder;
    for (auto& inv : _invokes) inv->burst = 0;
    for (;;) {
        Invocation* next = nullptr;
        for (auto& inv : _invokes)
            if (!inv->cancelled && inv->order <= lastOrder && inv->due <= now && inv->burst < kMaxCatchUp &&
                (!next || inv->due < next->due || (inv->due == next->due && inv->order < next->order)))
                next = inv.get();
        if (!next) break;
        if (next->owner) {
            auto* c = static_cast<Component*>(ObjectTable::Resolve(next->ownerHandle));
            if (!c || c->IsDestroyRequested()) {
                next->cancelled = true;
                continue;
            }
        }
        ++next->burst;
        if (next->rate > 0.0f) {
            next->due += next->rate;
            if (next->burst == kMaxCatchUp) next->due = std::max(next->due, now + next->rate);
        } else {
            next->cancelled = true;
        }
        std::function<void()> call = next->call;
        call();
    }
    std::erase_if(_invokes, [](const std::unique_ptr<Invocation>& inv) { return inv->cancelled; });

    // The clock is read once: a city's traffic lights alone keep close to a thousand routines asleep.
    const int frame = Time::frameCount();
    const double scaledNow = Time::timeAsDouble();
    // An owner can only have gone if an object was freed or marked for destruction since the last
    // pass looked at them all (or during this one): most frames, no owner is resolved at all.
    const std::uint64_t passStart = ObjectTable::LifeChanges();
    const bool lookAtAll = passStart != _ownersCheckedAt;
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool asleep = scaledNow + kTimeSlack < _waits[i].wakeAt;  // Ready would say no
        const bool ownersMayHaveGone = lookAtAll || ObjectTable::LifeChanges() != passStart;
        if (asleep && !ownersMayHaveGone) continue;
        Entry& e = *_routines[i];
        if (e.stopped) continue;
        if (ownersMayHaveGone && OwnerGone(e)) {
            MarkStopped(e);
            continue;
        }
        if (!asleep && Ready(e, frame, scaledNow)) Resume(e);
    }
    _ownersCheckedAt = passStart;
    _stepping = false;
    Sweep();
}

void Scheduler::RunEndOfFrame() {
    _stepping = true;
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The wait first: few routines wait for the end of the frame, and it is cheaper than
        // reading the entry and resolving its owner.
        if (_waits[i].kind != RoutineWait::Kind::EndOfFrame) continue;
        Entry& e = *_routines[i];
        if (e.stopped || OwnerGone(e)) continue;
        Resume(e);
    }
    _stepping = false;
    Sweep();
}

// ---- awaitables -----------------------------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
    World* world = World::Current();
    return world && _id != 0 && world->scheduler().IsRunning(_id);
}

int RoutineHandle::CurrentFrame() { return Time::frameCount(); }

void Routine::await_suspend(Handle waiter) {
    Scheduler& scheduler = World::Require().scheduler();
    const Component* owner = scheduler.RunningOwner();
    RoutineHandle child = scheduler.Start(std::move(*this), const_cast<Component*>(owner));
    waiter.promise().wait = {RoutineWait::Kind::OtherRoutine, 0.0, {}, child.id(), Time::frameCount()};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0, {}, 0, Time::frameCount()};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::ScaledSeconds, Time::timeAsDouble() + static_cast<double>(seconds), {}, 0,
                        Time::frameCount()};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::RealSeconds,
                        Time::realtimeSinceStartupAsDouble() + static_cast<double>(seconds), {}, 0,
                        Time::frameCount()};
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = {RoutineWait::Kind::Until, 0.0, std::move(condition), 0, Time::frameCount()};
}

void WaitWhile::await_suspend(Routine::Handle h) {
    auto whileTrue = std::move(condition);
    h.promise().wait = {RoutineWait::Kind::Until, 0.0, [whileTrue] { return !whileTrue(); }, 0, Time::frameCount()};
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::EndOfFrame, 0.0, {}, 0, Time::frameCount()};
}

}  // namespace engine
