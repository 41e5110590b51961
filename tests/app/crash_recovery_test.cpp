#include "app/crash_recovery.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Response = CrashRecovery::Response;

// One step of a run: what happened, at which second, and for a crash what
// the window must do.
struct Step {
  enum Kind { crash, load, reloadPressed } kind;
  std::chrono::seconds at;
  Response expected = Response::reloadHome;
};

struct RecoveryCase {
  std::string name;
  std::vector<Step> steps;
};

void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.name; }

class CrashRecoveryTest : public testing::TestWithParam<RecoveryCase> {};

TEST_P(CrashRecoveryTest, ReloadsOnceThenShowsTheMessage) {
  CrashRecovery recovery;
  const CrashRecovery::Clock::time_point start{};
  int index = 0;
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::crash:
        EXPECT_EQ(recovery.crashed(start + step.at), step.expected) << "step " << index;
        break;
      case Step::load:
        recovery.loaded(start + step.at);
        break;
      case Step::reloadPressed:
        recovery.reloadRequested();
        break;
    }
    ++index;
  }
}

constexpr Response reload = Response::reloadHome;
constexpr Response message = Response::showMessage;

INSTANTIATE_TEST_SUITE_P(
    Runs, CrashRecoveryTest,
    testing::Values(
        RecoveryCase{"FirstCrashReloads", {{Step::load, 1s}, {Step::crash, 600s, reload}}},
        RecoveryCase{"CrashBeforeTheReloadLoadedShowsTheMessage",
                     {{Step::crash, 0s, reload}, {Step::crash, 30s, message}}},
        RecoveryCase{"CrashSoonAfterTheReloadLoadedShowsTheMessage",
                     {{Step::crash, 0s, reload}, {Step::load, 20s}, {Step::crash, 29s, message}}},
        RecoveryCase{"CrashLongAfterTheReloadLoadedReloadsAgain",
                     {{Step::crash, 0s, reload},
                      {Step::load, 20s},
                      {Step::crash, 30s, reload},
                      {Step::load, 31s},
                      {Step::crash, 32s, message}}},
        RecoveryCase{"ReloadButtonStartsOverButACrashOfItsPageShowsTheMessage",
                     {{Step::crash, 0s, reload},
                      {Step::crash, 1s, message},
                      {Step::reloadPressed, 5s},
                      {Step::crash, 6s, message},
                      {Step::reloadPressed, 7s},
                      {Step::load, 8s},
                      {Step::crash, 100s, reload}}}),
    [](const testing::TestParamInfo<RecoveryCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace velmora
