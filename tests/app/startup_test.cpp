#include "app/startup.hpp"

#include <pthread.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

// What the context thread saw of itself.
struct ThreadFacts {
  std::size_t stackSize = 0;
  std::string name;
  bool separateThread = false;
};

ThreadFacts observeCurrentThread(pthread_t caller) {
  ThreadFacts facts;
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
    pthread_attr_getstacksize(&attributes, &facts.stackSize);
    pthread_attr_destroy(&attributes);
  }
  char name[16] = {};
  if (pthread_getname_np(pthread_self(), name, sizeof name) == 0) facts.name = name;
  facts.separateThread = pthread_equal(pthread_self(), caller) == 0;
  return facts;
}

TEST(ContextThread, BuildsOnANamedThreadWithAnEightMebibyteStack) {
  const AssetStore assets;
  const pthread_t caller = pthread_self();
  ThreadFacts facts;
  const ApplicationContext context =
      buildContextOnThread(assets, [&](const AssetStore& given) {
        facts = observeCurrentThread(caller);
        return buildApplicationContext(given);
      });

  EXPECT_TRUE(facts.separateThread);
  EXPECT_EQ(facts.stackSize, 8'388'608u);
  EXPECT_EQ(facts.name, "velmora-context");
  EXPECT_EQ(&context.assets.get(), &assets);
}

TEST(StartApplication, HandsTheBuiltContextToTheWindowShell) {
  const AssetStore assets;
  int shellCalls = 0;
  std::string shownTitle;
  startApplication(
      assets,
      [](const AssetStore& given) {
        ApplicationContext context = buildApplicationContext(given);
        context.mainWindow.title = "built on the context thread";
        return context;
      },
      [&](const ApplicationContext& context) {
        ++shellCalls;
        shownTitle = context.mainWindow.title;
      });

  EXPECT_EQ(shellCalls, 1);
  EXPECT_EQ(shownTitle, "built on the context thread");
}

struct FailureCase {
  const char* name;
  ContextBuilder build;
  const char* stderrPattern;
};

void PrintTo(const FailureCase& tested, std::ostream* out) { *out << tested.name; }

class FailedContext : public testing::TestWithParam<FailureCase> {};

// A failed build prints exactly one line, exits with 101 and never reaches
// the window shell (which here would leave with status 0 and its own text).
TEST_P(FailedContext, ExitsWith101AndOneLineWithoutOpeningTheWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const AssetStore assets;
  const WindowShell shell = [](const ApplicationContext&) {
    std::fputs("window opened\n", stderr);
    std::exit(0);
  };
  EXPECT_EXIT(startApplication(assets, GetParam().build, shell), testing::ExitedWithCode(101),
              GetParam().stderrPattern);
}

INSTANTIATE_TEST_SUITE_P(
    Builders, FailedContext,
    testing::Values(
        FailureCase{"StandardException",
                    [](const AssetStore&) -> ApplicationContext {
                      throw std::runtime_error("icon missing");
                    },
                    "^the generated application context panicked during creation: "
                    "icon missing\n$"},
        FailureCase{"MultiLineReason",
                    [](const AssetStore&) -> ApplicationContext {
                      throw std::runtime_error("first\nsecond");
                    },
                    "^the generated application context panicked during creation: "
                    "first second\n$"},
        FailureCase{"NonStandardException",
                    [](const AssetStore&) -> ApplicationContext { throw 42; },
                    "^the generated application context panicked during creation\n$"}),
    [](const testing::TestParamInfo<FailureCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace velmora
