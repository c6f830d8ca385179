#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/callback.h"

class Component;
struct RoutineTask;

/// Timed behaviour, written as a coroutine. Nothing runs until it is given to
/// `Component::StartRoutine` or awaited by another routine, of which it then becomes a part.
///
///     Routine Lamp::Blink(float gap) {
///       for (;;) {
///         Toggle();
///         co_await Seconds(gap);
///       }
///     }
///
/// A routine outlives the call that made it: it takes its parameters by value and is never a capturing
/// lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept {
        return finished.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  Frame await_suspend(Frame caller) const noexcept;
  void await_resume() const;

 private:
  friend struct RoutineTask;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// What a routine awaits to let frames pass.
class [[nodiscard]] Wait {
 public:
  /// `isOver` is asked once a frame, from the next frame on.
  explicit Wait(std::function<bool()> isOver, bool skip = false) : _isOver(std::move(isOver)), _skip(skip) {}

  bool await_ready() const noexcept { return _skip; }
  void await_suspend(Routine::Frame waiting);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> _isOver;
  bool _skip;
};

Wait NextFrame();
/// Game time. Even 0 lets one frame pass.
Wait Seconds(float seconds);
/// The same, whatever the time scale.
Wait RealSeconds(float seconds);
/// Does not wait at all if the condition holds already.
Wait Until(std::function<bool()> condition);

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineTask> _task;
};

/// Starts a routine that belongs to no component: only its end, its handle or a reset of the world stops it.
RoutineHandle StartFreeRoutine(Routine routine);

/// A delayed task: calls back after that much real time, whatever becomes of the scene meanwhile.
RoutineHandle CallAfter(float seconds, Callback<> callback);
