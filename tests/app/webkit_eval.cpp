// velmora-webkit-eval: runs JavaScript in the product's own engine.
//
// Usage:
//   velmora-webkit-eval [--data-dir DIR] <path> <script-file | ->
//
// Opens "velmora://localhost" + <path> (for example "/" or "/learn/") in a
// WebKitGTK web view set up exactly like the product's (same scheme handler,
// embedded asset table and navigation rules), waits until the page has
// finished loading, then runs the script and prints its result as JSON on one
// line of standard output. "Finished loading" means the document's load
// event has fired (pictures and style sheets are in).
//
// The script is the body of an async function: use `return` for the result
// and `await` freely; a returned promise is awaited. For example
//   return document.title;
//   await new Promise((r) => setTimeout(r, 100)); return [...new
//     Intl.Segmenter(undefined, {granularity: "grapheme"}).segment("\u1012\u1039\u1013")]
//     .map((s) => s.segment);
// `undefined` prints as null.
//
// Exit status: 0 with the JSON on stdout; 1 with a message on stderr when the
// page fails to load, the script throws, the page navigates away, the web
// process dies or nothing happens within 90 seconds; 2 for a usage error;
// 77 when Xvfb is missing.
//
// Each run starts its own private Xvfb server (it never uses the caller's
// display) and keeps website data in memory only, so it touches no user data.
// With --data-dir, local storage is instead kept in DIR/data and DIR/cache, as
// the product keeps it between runs; two runs with the same DIR share it.
//
// From a vitest test: the built program is <build>/tests/app/velmora-webkit-eval,
// and ctest passes its path in VELMORA_WEBKIT_EVAL (skip the test without it):
//   import { execFileSync } from "node:child_process";
//   const out = execFileSync(process.env.VELMORA_WEBKIT_EVAL!, ["/", "-"], {
//     input: "return document.title;", encoding: "utf8", timeout: 120_000 });
//   expect(JSON.parse(out)).toBe("Velmora Typing Tutor");
// A run takes a few seconds (X server, web process, page load): batch checks
// into one script where you can.

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/gobject_ptr.hpp"
#include "app/web_view.hpp"
#include "assets/asset_handler.hpp"
#include "assets/embedded_asset_store.hpp"

namespace velmora {
namespace {

constexpr int usageStatus = 2;
constexpr int skipStatus = 77;
// Generous: a busy machine can take half a minute to start the web process.
constexpr guint timeoutSeconds = 90;

void complain(std::string_view message) {
  std::cerr << "velmora-webkit-eval: " << message << '\n';
}

struct Options {
  std::string path;
  std::string scriptFile;
  std::optional<std::string> dataDir;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  if (args.size() >= 2 && args[0] == "--data-dir") {
    options.dataDir = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 2 || !args[0].starts_with('/')) return std::nullopt;
  options.path = args[0];
  options.scriptFile = args[1];
  return options;
}

std::optional<std::string> readScript(const std::string& file) {
  if (file == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A private X server on the first free display, ended with this program
// (also when this program is killed).
class PrivateXServer {
 public:
  // On failure, `error` says why and `missing` whether Xvfb is not installed.
  static std::optional<PrivateXServer> start(std::string& error, bool& missing) {
    gchar* program = g_find_program_in_path("Xvfb");
    missing = program == nullptr;
    if (missing) {
      error = "Xvfb not found";
      return std::nullopt;
    }
    std::string xvfb(program);
    g_free(program);

    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
      error = "cannot create a pipe";
      return std::nullopt;
    }
    const GObjectPtr<GSubprocessLauncher> launcher(
        g_subprocess_launcher_new(static_cast<GSubprocessFlags>(
            G_SUBPROCESS_FLAGS_STDOUT_SILENCE | G_SUBPROCESS_FLAGS_STDERR_SILENCE)));
    g_subprocess_launcher_take_fd(launcher.get(), ready[1], 3);
    g_subprocess_launcher_set_child_setup(
        launcher.get(), [](gpointer) { prctl(PR_SET_PDEATHSIG, SIGTERM); }, nullptr, nullptr);
    GError* spawnError = nullptr;
    GObjectPtr<GSubprocess> process(g_subprocess_launcher_spawn(
        launcher.get(), &spawnError, xvfb.c_str(), "-displayfd", "3", "-screen", "0",
        "1280x1024x24", "-nolisten", "tcp", nullptr));
    if (!process) {
      error = std::string("cannot start Xvfb: ") + spawnError->message;
      g_error_free(spawnError);
      close(ready[0]);
      return std::nullopt;
    }
    // Xvfb writes the display number it chose once it accepts connections.
    std::string number;
    pollfd waiting{.fd = ready[0], .events = POLLIN, .revents = 0};
    char c = 0;
    while (poll(&waiting, 1, 10'000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(ready[0]);
    if (number.empty()) {
      error = "Xvfb did not start";
      return std::nullopt;
    }
    return PrivateXServer(std::move(process), ":" + number);
  }

  PrivateXServer(PrivateXServer&&) = default;
  PrivateXServer& operator=(PrivateXServer&&) = default;
  ~PrivateXServer() {
    if (process_) {
      g_subprocess_send_signal(process_.get(), SIGTERM);
      g_subprocess_wait(process_.get(), nullptr, nullptr);
    }
  }

  [[nodiscard]] const std::string& display() const { return display_; }

 private:
  PrivateXServer(GObjectPtr<GSubprocess> process, std::string display)
      : process_(std::move(process)), display_(std::move(display)) {}

  GObjectPtr<GSubprocess> process_;
  std::string display_;
};

struct Evaluation {
  std::string script;
  GMainLoop* loop = nullptr;
  guint timeout = 0;
  int status = 1;
  bool started = false;
};

void finish(Evaluation& evaluation, int status) {
  evaluation.status = status;
  g_main_loop_quit(evaluation.loop);
}

void onScriptDone(GObject* view, GAsyncResult* result, gpointer userData) {
  auto& evaluation = *static_cast<Evaluation*>(userData);
  GError* error = nullptr;
  const GObjectPtr<JSCValue> value(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error));
  if (!value) {
    complain(std::string("script failed: ") + error->message);
    g_error_free(error);
    finish(evaluation, 1);
    return;
  }
  char* json = jsc_value_to_json(value.get(), 0);
  std::cout << (json != nullptr ? json : "null") << std::endl;
  g_free(json);
  finish(evaluation, 0);
}

void runScript(WebKitWebView* view, Evaluation& evaluation) {
  webkit_web_view_call_async_javascript_function(
      view, evaluation.script.c_str(), static_cast<gssize>(evaluation.script.size()), nullptr,
      nullptr, nullptr, nullptr, onScriptDone, &evaluation);
}

// WebKit reports the load finished once the document is parsed; pictures may
// still be arriving. The script runs after the document's load event.
constexpr std::string_view awaitLoadEvent =
    "if (document.readyState !== 'complete') {"
    "  await new Promise((resolve) => addEventListener('load', resolve, {once: true}));"
    "}";

void onLoadEvent(GObject* view, GAsyncResult* result, gpointer userData) {
  auto& evaluation = *static_cast<Evaluation*>(userData);
  GError* error = nullptr;
  const GObjectPtr<JSCValue> value(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error));
  if (!value) {
    complain(std::string("waiting for the load event failed: ") + error->message);
    g_error_free(error);
    finish(evaluation, 1);
    return;
  }
  runScript(WEBKIT_WEB_VIEW(view), evaluation);
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer userData) {
  auto& evaluation = *static_cast<Evaluation*>(userData);
  if (evaluation.started) {
    // A new page replaces the one the script runs in, so it can never finish.
    if (event == WEBKIT_LOAD_COMMITTED) {
      complain(std::string("the page navigated away to ") + webkit_web_view_get_uri(view));
      finish(evaluation, 1);
    }
    return;
  }
  if (event != WEBKIT_LOAD_FINISHED) return;
  evaluation.started = true;
  webkit_web_view_call_async_javascript_function(
      view, awaitLoadEvent.data(), static_cast<gssize>(awaitLoadEvent.size()), nullptr, nullptr,
      nullptr, nullptr, onLoadEvent, &evaluation);
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                      gpointer userData) {
  auto& evaluation = *static_cast<Evaluation*>(userData);
  complain(std::string("cannot load ") + uri + ": " + error->message);
  evaluation.started = true;
  finish(evaluation, 1);
  return TRUE;
}

void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer userData) {
  complain("the web process ended");
  finish(*static_cast<Evaluation*>(userData), 1);
}

gboolean onTimeout(gpointer userData) {
  auto& evaluation = *static_cast<Evaluation*>(userData);
  complain("timed out after " + std::to_string(timeoutSeconds) + " seconds");
  evaluation.timeout = 0;
  finish(evaluation, 1);
  return G_SOURCE_REMOVE;
}

std::string under(const std::string& dir, const char* name) {
  gchar* path = g_build_filename(dir.c_str(), name, nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

int evaluate(const Options& options, std::string script) {
  std::string error;
  bool xvfbMissing = false;
  const std::optional<PrivateXServer> server = PrivateXServer::start(error, xvfbMissing);
  if (!server) {
    complain(error);
    return xvfbMissing ? skipStatus : 1;
  }
  g_setenv("DISPLAY", server->display().c_str(), TRUE);
  g_setenv("GDK_BACKEND", "x11", TRUE);
  g_unsetenv("WAYLAND_DISPLAY");
  if (!gtk_init_check()) {
    complain("cannot open display " + server->display());
    return 1;
  }

  const GObjectPtr<WebKitWebContext> context = createApplicationWebContext(embeddedAssetStore());
  const GObjectPtr<WebKitNetworkSession> session =
      options.dataDir ? createPersistentSession(under(*options.dataDir, "data"),
                                                under(*options.dataDir, "cache"))
                      : createEphemeralSession();

  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  Evaluation evaluation{.script = std::move(script), .loop = loop};

  // The view sits in a shown window, so timers, animation frames and layout
  // run as they do in the product.
  GtkWindow* window = GTK_WINDOW(gtk_window_new());
  gtk_window_set_default_size(window, 800, 600);
  WebKitWebView* view = createApplicationWebView(context.get(), session.get(), chooseRenderingPath());
  gtk_window_set_child(window, GTK_WIDGET(view));
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), &evaluation);
  g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), &evaluation);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated),
                   &evaluation);
  evaluation.timeout = g_timeout_add_seconds(timeoutSeconds, onTimeout, &evaluation);
  gtk_window_present(window);
  webkit_web_view_load_uri(view, (std::string(applicationOrigin) + options.path).c_str());

  g_main_loop_run(loop);

  if (evaluation.timeout != 0) g_source_remove(evaluation.timeout);
  gtk_window_destroy(window);
  g_main_loop_unref(loop);
  return evaluation.status;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  const auto options = velmora::parseOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: velmora-webkit-eval [--data-dir DIR] <path starting with /> "
                 "<script-file | ->\n";
    return velmora::usageStatus;
  }
  auto script = velmora::readScript(options->scriptFile);
  if (!script) {
    velmora::complain("cannot read " + options->scriptFile);
    return velmora::usageStatus;
  }
  return velmora::evaluate(*options, std::move(*script));
}
