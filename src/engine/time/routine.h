#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RunningRoutine;

// What a routine is waiting for. Write `co_await Seconds(2)` and the like.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };

  Kind kind;
  float seconds = 0;
};

// These three last at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
// After this frame's animation and before it is drawn; from there, the same point of the next frame.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// A timed behaviour, written as a coroutine and run by Component::StartRoutine. It can await a Wait or another Routine.
// Take parameters by value, and never make a capturing lambda a routine: both would dangle at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
    };
    struct Call : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const {
        callee.promise().caller = self;
        callee.promise().running = self.promise().running;
        return callee;
      }
      void await_resume() const {
        if (callee.promise().exception) std::rethrow_exception(callee.promise().exception);
      }

      Handle callee;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    // The awaited routine is a temporary of the co_await, so it lives until it has ended.
    Call await_transform(Routine&& routine) { return {.callee = routine.handle}; }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  // Harmless when it has ended or never began. A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> routine;
};
