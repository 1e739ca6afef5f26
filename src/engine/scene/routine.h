#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. It never goes on within the frame in which it began to wait.
struct Wait {
  double gameSeconds = 0;
  double realSeconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {.gameSeconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.realSeconds = seconds}; }
/// Does not wait at all if `condition` already holds.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// A function that runs over several frames. It does nothing until a component starts it or
/// another routine awaits it. Take its arguments by value: it outlives the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      auto await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        return ended.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it to its end as a part of the one that awaits it.
  bool await_ready() const { return frame_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Names one run of a routine.
struct RoutineHandle {
  uint64_t id = 0;

  bool IsRunning() const;
};

}  // namespace engine
