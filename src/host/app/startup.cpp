#include "app/startup.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/fatal.hpp"

namespace velmora {

namespace {

// Exit status of a failed context build, as a panicking start-up reports it.
constexpr int contextFailureStatus = 101;

struct ContextJob {
  const AssetStore& assets;
  const ContextBuilder& build;
  std::optional<ApplicationContext> context;
  bool failed = false;
  std::string reason;
};

// An exception must not leave a thread's start routine, so everything the
// builder throws is caught here and reported by the waiting thread.
void* buildContext(void* arg) noexcept {
  auto& job = *static_cast<ContextJob*>(arg);
  pthread_setname_np(pthread_self(), contextThreadName);
  try {
    job.context.emplace(job.build(job.assets));
  } catch (const std::exception& error) {
    job.failed = true;
    job.reason = error.what();
  } catch (...) {
    job.failed = true;
  }
  return nullptr;
}

// The reason is appended to the one line, so line breaks in it are flattened.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

[[noreturn]] void reportContextFailure(const std::string& reason) {
  std::string line = "the generated application context panicked during creation";
  if (!reason.empty()) line += ": " + oneLine(reason);
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  std::exit(contextFailureStatus);
}

class ThreadAttributes {
 public:
  ThreadAttributes() { ok_ = pthread_attr_init(&attr_) == 0; }
  ~ThreadAttributes() {
    if (ok_) pthread_attr_destroy(&attr_);
  }
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;

  [[nodiscard]] bool setStackSize(std::size_t size) {
    return ok_ && pthread_attr_setstacksize(&attr_, size) == 0;
  }
  [[nodiscard]] const pthread_attr_t* get() const { return &attr_; }

 private:
  pthread_attr_t attr_{};
  bool ok_ = false;
};

}  // namespace

ApplicationContext buildContextOnThread(const AssetStore& assets, const ContextBuilder& build) {
  ContextJob job{
      .assets = assets, .build = build, .context = std::nullopt, .failed = false, .reason = {}};
  ThreadAttributes attributes;
  pthread_t thread{};
  if (!attributes.setStackSize(contextThreadStackSize) ||
      pthread_create(&thread, attributes.get(), buildContext, &job) != 0) {
    fatal("unable to create thread with 8MiB stack");
  }
  pthread_join(thread, nullptr);
  if (job.failed || !job.context) reportContextFailure(job.reason);
  return std::move(*job.context);
}

void startApplication(const AssetStore& assets, const ContextBuilder& build,
                      const WindowShell& shell) {
  const ApplicationContext context = buildContextOnThread(assets, build);
  shell(context);
}

}  // namespace velmora
