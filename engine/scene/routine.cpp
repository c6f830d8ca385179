/*
 * Runs coroutines as tasks. Start stores a task and runs it at once up to its first wait; after
 * that the step hook resumes it when its wait is over. Routines that await one another share one
 * task: control passes straight into the awaited routine and back to its caller at the end, while
 * a Wait notes in the task which frame to resume and when. The task list owns the tasks, and
 * handles only watch them.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

/// A started routine with all that it awaits.
struct RoutineTask {
  RoutineTask(Routine started, Component* starter)
      : routine(std::move(started)),
        innermost(routine._frame),
        owner(starter),
        deactivations(starter ? starter->GetNode().Deactivations() : 0) {
    routine._frame.promise().task = this;
  }

  // Asks whether an owner was ever set, not whether it lives, so a task whose owner has died does
  // not pass for a free one.
  bool IsFree() const { return !owner.Id().IsSet(); }

  bool IsOver() const {
    // If the node is switched off and on between two steps, the count has still gone from, say, 0
    // to 1, and the task is over.
    return stopped || (!IsFree() && (!owner || owner->GetNode().Deactivations() != deactivations));
  }

  void Resume() {
    innermost.resume();
    // The inner frame may have stopped at another wait; only the end of the outermost routine ends
    // the task.
    if (!routine._frame.done()) return;
    stopped = true;
    Guarded(owner.Id(), [&] { routine.await_resume(); });
  }

  void ResumeIfDue() {
    // A wait begun in this frame is not asked until a later one, even if the task started just
    // before this step.
    if (IsOver() || waitingSince == Time::Frame()) return;
    // Holds back a routine started on a node that was inactive already, whose count of
    // deactivations has not changed.
    if (!IsFree() && !owner->GetNode().IsActiveInHierarchy()) return;
    bool due = false;
    if (!Guarded(owner.Id(), [&] { due = isWaitOver(); })) stopped = true;
    if (due) Resume();
  }

  Routine routine;
  std::coroutine_handle<> innermost;
  Ref<Component> owner;
  std::uint32_t deactivations;
  std::function<bool()> isWaitOver;
  std::int64_t waitingSince = 0;
  bool stopped = false;
};

namespace {

// Tasks are freed only between frames of routines, never from under one that is running.
std::vector<std::shared_ptr<RoutineTask>> tasks;

const World::StepHook kStep(World::Phase::Routines, [] {
  // Goes by index because a resumed routine may start others, which lengthens the list.
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]->ResumeIfDue();
  std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
});

const World::ResetHook kReset([] { tasks.clear(); });

void Start(Routine routine, Component* owner, RoutineHandle& handle) {
  // A shared copy keeps the task alive through its first run, whatever happens to the list
  // meanwhile.
  const auto task = tasks.emplace_back(std::make_shared<RoutineTask>(std::move(routine), owner));
  // Set before the first run, so the routine can already stop itself through its handle.
  handle = RoutineHandle(task);
  task->Resume();
}

Routine CallLater(float seconds, Callback<> callback) {
  co_await RealSeconds(seconds);
  callback();
}

Wait OnClock(double (*clock)(), float seconds) {
  return Wait([clock, end = clock() + seconds - Time::kTolerance] { return clock() >= end; });
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) const noexcept {
  // Passes the task down, so a Wait at any depth finds it. Returning the frame runs the awaited
  // routine at once, with no frame in between.
  _frame.promise().task = caller.promise().task;
  _frame.promise().caller = caller;
  return _frame;
}

void Routine::await_resume() const {
  // Brings a failure up to the awaiting routine, at its co_await, where it can be caught.
  if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame waiting) {
  RoutineTask& task = *waiting.promise().task;
  task.innermost = waiting;
  task.isWaitOver = std::move(_isOver);
  task.waitingSince = Time::Frame();
}

Wait NextFrame() {
  // The delay comes from `waitingSince`, not from this condition.
  return Wait([] { return true; });
}

Wait Seconds(float seconds) { return OnClock(Time::Now, seconds); }
Wait RealSeconds(float seconds) { return OnClock(Time::RealNow, seconds); }

Wait Until(std::function<bool()> condition) {
  // Must be asked before the condition is moved into the Wait.
  const bool holdsAlready = condition();
  return Wait(std::move(condition), holdsAlready);
}

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsOver();
}

void RoutineHandle::Stop() {
  // Only sets a flag; the step hook frees the task later.
  if (const auto task = _task.lock()) task->stopped = true;
}

RoutineHandle StartFreeRoutine(Routine routine) {
  RoutineHandle handle;
  Start(std::move(routine), nullptr, handle);
  return handle;
}

RoutineHandle CallAfter(float seconds, Callback<> callback) {
  return StartFreeRoutine(CallLater(seconds, std::move(callback)));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineHandle handle;
  Start(std::move(routine), this, handle);
  return handle;
}

void Component::RestartRoutine(RoutineHandle& slot, Routine routine) {
  // Must come first, as Start overwrites the slot and the old routine would run on.
  slot.Stop();
  Start(std::move(routine), this, slot);
}

void Component::StopAllRoutines() {
  for (const auto& task : tasks) {
    // Compares ids, so free routines, which have none, are left alone.
    if (task->owner == this) task->stopped = true;
  }
}
