#include "app/crash_recovery.hpp"

namespace velmora {

CrashRecovery::Response CrashRecovery::crashed(Clock::time_point now) {
  const bool soonAfterReload =
      state_ == State::reloading || (state_ == State::settling && now < settledAt_);
  state_ = State::reloading;
  return soonAfterReload ? Response::showMessage : Response::reloadHome;
}

void CrashRecovery::loaded(Clock::time_point now) {
  if (state_ != State::reloading) return;
  state_ = State::settling;
  settledAt_ = now + settleTime;
}

void CrashRecovery::reloadRequested() { state_ = State::reloading; }

}  // namespace velmora
