// velmora-test-server: serves the embedded asset table over HTTP on 127.0.0.1
// through the product's own request handler, so browser tests get exactly the
// bytes and answers the web view gets.
//
// On start it prints one line, "http://127.0.0.1:PORT", once it is listening.
// It stops on SIGTERM or SIGINT, and when its standard input (a pipe or a
// terminal) reaches its end, so it never outlives the test run that started it.

#include <glib-unix.h>
#include <libsoup/soup.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "assets/asset_handler.hpp"
#include "assets/embedded_asset_store.hpp"

namespace {

template <typename T>
struct GObjectDeleter {
  void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct LoopDeleter {
  void operator()(GMainLoop* loop) const { g_main_loop_unref(loop); }
};

struct ServerState {
  std::string origin;
};

void answer(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data) {
  const auto& state = *static_cast<const ServerState*>(data);
  // The raw (still percent-encoded) path and query, after our own origin.
  GUri* uri = soup_server_message_get_uri(message);
  std::string url = state.origin + g_uri_get_path(uri);
  if (const char* query = g_uri_get_query(uri)) url += std::string("?") + query;

  const velmora::AssetResponse response =
      velmora::handleAssetRequest(velmora::embeddedAssetStore(), url, state.origin);

  soup_server_message_set_status(message, static_cast<guint>(response.status), nullptr);
  SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_replace(headers, name.c_str(), value.c_str());
  }
  soup_server_message_set_response(message, response.mimeType.c_str(), SOUP_MEMORY_COPY,
                                   reinterpret_cast<const char*>(response.body.data()),
                                   response.body.size());
}

gboolean quit(gpointer loop) {
  g_main_loop_quit(static_cast<GMainLoop*>(loop));
  return G_SOURCE_REMOVE;
}

gboolean onInput(gint fd, GIOCondition, gpointer loop) {
  char buffer[256];
  if (read(fd, buffer, sizeof buffer) > 0) return G_SOURCE_CONTINUE;
  return quit(loop);
}

bool inputCanClose() {
  struct stat info {};
  if (fstat(STDIN_FILENO, &info) != 0) return false;
  return S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) || isatty(STDIN_FILENO) != 0;
}

}  // namespace

int main() {
  // A client that hangs up mid-answer must not end the server.
  std::signal(SIGPIPE, SIG_IGN);

  const GObjectPtr<SoupServer> server(soup_server_new(nullptr, nullptr));
  GError* error = nullptr;
  if (!soup_server_listen_local(server.get(), 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
    std::fprintf(stderr, "velmora-test-server: cannot listen: %s\n", error->message);
    g_error_free(error);
    return 1;
  }

  GSList* uris = soup_server_get_uris(server.get());
  const int port = uris != nullptr ? g_uri_get_port(static_cast<GUri*>(uris->data)) : -1;
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  if (port <= 0) {
    std::fprintf(stderr, "velmora-test-server: no listening port\n");
    return 1;
  }

  ServerState state{"http://127.0.0.1:" + std::to_string(port)};
  soup_server_add_handler(server.get(), nullptr, answer, &state, nullptr);

  const std::unique_ptr<GMainLoop, LoopDeleter> loop(g_main_loop_new(nullptr, FALSE));
  g_unix_signal_add(SIGTERM, quit, loop.get());
  g_unix_signal_add(SIGINT, quit, loop.get());
  if (inputCanClose()) {
    g_unix_fd_add(STDIN_FILENO, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput,
                  loop.get());
  }

  std::printf("%s\n", state.origin.c_str());
  std::fflush(stdout);
  g_main_loop_run(loop.get());

  soup_server_disconnect(server.get());
  return 0;
}
