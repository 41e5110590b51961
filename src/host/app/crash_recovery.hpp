#pragma once

#include <chrono>

namespace velmora {

// What the window does when its web process ends unexpectedly. The first
// time it reloads the home document; if the reloaded page dies before it has
// loaded, or within `settleTime` after, reloading again would only loop, so
// the window shows a message with a Reload button instead.
class CrashRecovery {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds settleTime{10};

  enum class Response { reloadHome, showMessage };

  // The web process ended at `now`.
  [[nodiscard]] Response crashed(Clock::time_point now);
  // A page finished loading at `now`.
  void loaded(Clock::time_point now);
  // The learner pressed Reload on the message: a crash of that page shows
  // the message again.
  void reloadRequested();

 private:
  enum class State { running, reloading, settling };
  State state_ = State::running;
  Clock::time_point settledAt_{};
};

}  // namespace velmora
