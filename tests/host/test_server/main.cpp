// velmora-test-server: serves the embedded asset table over HTTP on 127.0.0.1
// through the product's own request handler, so browser tests get exactly the
// bytes and answers the web view gets.
//
// It speaks just enough HTTP/1.1 for that and no more: the request target
// goes to the handler as it came (no decoding or normalising of its own,
// nothing refused for odd percent escapes), request lines may be long (the
// head of a request may take up to 1 MiB), and every answer is the handler's
// whole answer (no ranges, no caching). Connections stay open between
// requests unless the client closes them; request bodies are read and
// ignored.
//
// On start it prints one line, "http://127.0.0.1:PORT", once it is listening.
// It stops on SIGTERM or SIGINT, and when its standard input (a pipe or a
// terminal) reaches its end, so it never outlives the test run that started it.

#include <gio/gio.h>
#include <glib-unix.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// Far above any path a test sends (100 KB and more), far below a memory risk.
constexpr std::size_t maxHeadBytes = 1024 * 1024;

struct ServerState {
  std::string origin;
};

struct Request {
  std::string method;
  std::string target;
  bool http10 = false;
  bool closeAfter = false;
  std::uint64_t contentLength = 0;
  bool chunked = false;
};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Reads one line ending in LF (a CR before it is dropped) from a buffered
// stream; nullopt at the end of the stream, on an error, or past `budget`
// bytes of head.
std::optional<std::string> readLine(GDataInputStream* in, std::size_t& budget) {
  gsize length = 0;
  GError* error = nullptr;
  char* line = g_data_input_stream_read_line(in, &length, nullptr, &error);
  if (line == nullptr) {
    g_clear_error(&error);
    return std::nullopt;
  }
  std::string text(line, length);
  g_free(line);
  if (length + 1 > budget) return std::nullopt;
  budget -= length + 1;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

std::optional<Request> readRequest(GDataInputStream* in) {
  std::size_t budget = maxHeadBytes;
  std::optional<std::string> line = readLine(in, budget);
  // Blank lines before a request are allowed (RFC 9112, 2.2).
  while (line && line->empty()) line = readLine(in, budget);
  if (!line) return std::nullopt;

  Request request;
  const std::size_t first = line->find(' ');
  const std::size_t last = line->rfind(' ');
  if (first == std::string::npos || last == first) return std::nullopt;
  request.method = line->substr(0, first);
  request.target = line->substr(first + 1, last - first - 1);
  request.http10 = line->substr(last + 1) == "HTTP/1.0";
  request.closeAfter = request.http10;

  while (true) {
    line = readLine(in, budget);
    if (!line) return std::nullopt;
    if (line->empty()) break;
    const std::size_t colon = line->find(':');
    if (colon == std::string::npos) continue;
    const std::string name = lowerCase(trimmed(std::string_view(*line).substr(0, colon)));
    const std::string value = lowerCase(trimmed(std::string_view(*line).substr(colon + 1)));
    if (name == "content-length") {
      request.contentLength = g_ascii_strtoull(value.c_str(), nullptr, 10);
    } else if (name == "transfer-encoding") {
      request.chunked = value.find("chunked") != std::string::npos;
    } else if (name == "connection") {
      if (value.find("close") != std::string::npos) request.closeAfter = true;
      if (value.find("keep-alive") != std::string::npos) request.closeAfter = false;
    }
  }
  return request;
}

bool skipBytes(GInputStream* in, std::uint64_t count) {
  while (count > 0) {
    const gssize skipped = g_input_stream_skip(in, static_cast<gsize>(std::min<std::uint64_t>(count, 65536)),
                                               nullptr, nullptr);
    if (skipped <= 0) return false;
    count -= static_cast<std::uint64_t>(skipped);
  }
  return true;
}

// Reads and drops the request body, so the next request starts where it
// should.
bool skipBody(GDataInputStream* in, const Request& request) {
  if (!request.chunked) return skipBytes(G_INPUT_STREAM(in), request.contentLength);
  std::size_t budget = maxHeadBytes;
  while (true) {
    const std::optional<std::string> size = readLine(in, budget);
    if (!size) return false;
    const std::uint64_t chunk = g_ascii_strtoull(size->c_str(), nullptr, 16);
    if (chunk == 0) break;
    if (!skipBytes(G_INPUT_STREAM(in), chunk + 2)) return false;  // data and its CRLF
  }
  // Trailer fields up to the blank line.
  for (std::optional<std::string> line = readLine(in, budget); line; line = readLine(in, budget)) {
    if (line->empty()) return true;
  }
  return false;
}

const char* reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 500:
      return "Internal Server Error";
    default:
      return "Unknown";
  }
}

bool writeAll(GOutputStream* out, std::string_view bytes) {
  return g_output_stream_write_all(out, bytes.data(), bytes.size(), nullptr, nullptr, nullptr) !=
         FALSE;
}

bool answer(GOutputStream* out, const ServerState& state, const Request& request) {
  // An origin-form target ("/path?query") is appended to the origin as it
  // came; anything else (an absolute URL, "*") goes to the handler unchanged,
  // which answers what is not under the origin as the bare origin.
  const std::string url = request.target.starts_with('/') ? state.origin + request.target
                                                          : request.target;
  const velmora::AssetResponse response =
      velmora::handleAssetRequest(velmora::embeddedAssetStore(), url, state.origin);

  std::string head = std::string(request.http10 ? "HTTP/1.0 " : "HTTP/1.1 ") +
                     std::to_string(response.status) + " " + reasonPhrase(response.status) +
                     "\r\n";
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  head += request.closeAfter ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
  if (!writeAll(out, head)) return false;
  // A HEAD answer announces the body's length but carries none.
  if (request.method == "HEAD") return true;
  return writeAll(out, {reinterpret_cast<const char*>(response.body.data()), response.body.size()});
}

void answerBadRequest(GOutputStream* out) {
  writeAll(out, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

// Runs on a worker thread of the service, one per connection.
gboolean serveConnection(GThreadedSocketService*, GSocketConnection* connection, GObject*,
                         gpointer data) {
  const auto& state = *static_cast<const ServerState*>(data);
  const GObjectPtr<GDataInputStream> in(
      g_data_input_stream_new(g_io_stream_get_input_stream(G_IO_STREAM(connection))));
  g_filter_input_stream_set_close_base_stream(G_FILTER_INPUT_STREAM(in.get()), FALSE);
  GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
  while (true) {
    const std::optional<Request> request = readRequest(in.get());
    if (!request) {
      // Nothing (the client closed) or not a request: nothing more to read.
      if (g_buffered_input_stream_get_available(G_BUFFERED_INPUT_STREAM(in.get())) > 0) {
        answerBadRequest(out);
      }
      break;
    }
    if (!skipBody(in.get(), *request) || !answer(out, state, *request) || request->closeAfter) {
      break;
    }
  }
  g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
  return TRUE;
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

  // No thread limit: idle keep-alive connections each hold a thread, and a
  // limit could leave a browser's next connection waiting for ever.
  const GObjectPtr<GSocketService> service(g_threaded_socket_service_new(-1));
  const GObjectPtr<GInetAddress> loopback(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
  const GObjectPtr<GSocketAddress> wanted(g_inet_socket_address_new(loopback.get(), 0));
  GSocketAddress* bound = nullptr;
  GError* error = nullptr;
  if (!g_socket_listener_add_address(G_SOCKET_LISTENER(service.get()), wanted.get(),
                                     G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr,
                                     &bound, &error)) {
    std::fprintf(stderr, "velmora-test-server: cannot listen: %s\n", error->message);
    g_error_free(error);
    return 1;
  }
  const guint16 port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
  g_object_unref(bound);

  ServerState state{"http://127.0.0.1:" + std::to_string(port)};
  g_signal_connect(service.get(), "run", G_CALLBACK(serveConnection), &state);
  g_socket_service_start(service.get());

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

  g_socket_service_stop(service.get());
  g_socket_listener_close(G_SOCKET_LISTENER(service.get()));
  // Worker threads may still be waiting on idle connections: leave without
  // waiting for them.
  std::fflush(stdout);
  _exit(0);
}
