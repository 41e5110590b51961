// The loopback test server answers raw HTTP requests as the product's
// handler does: the same request targets as the handler's own tests, whole
// answers whatever Range asks, and requests one after another on one
// connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/embedded_asset_store.hpp"
#include "assets/resolve_asset.hpp"
#include "fixture_store.hpp"
#include "raw_target_cases.hpp"

extern char** environ;

namespace velmora {
namespace {

// One running server for the whole suite; ended with it.
class ServerProcess {
 public:
  ServerProcess() {
    int out[2];
    int in[2];
    if (pipe(out) != 0 || pipe(in) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char program[] = VELMORA_TEST_SERVER;
    char* argv[] = {program, nullptr};
    const bool spawned = posix_spawn(&pid_, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    if (!spawned) {
      pid_ = -1;
      close(out[0]);
      return;
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    origin_ = line;
    const std::size_t colon = line.rfind(':');
    if (line.starts_with("http://127.0.0.1:") && colon != std::string::npos) {
      port_ = static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1)));
    }
  }
  ~ServerProcess() {
    if (input_ >= 0) close(input_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  [[nodiscard]] std::uint16_t port() const { return port_; }
  [[nodiscard]] const std::string& origin() const { return origin_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  std::uint16_t port_ = 0;
  std::string origin_;
};

ServerProcess& server() {
  static ServerProcess running;
  return running;
}

struct Response {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

// Sends `request` as it is and reads until the server closes the connection.
std::string exchange(std::string_view request) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(server().port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string received;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    for (std::size_t sent = 0; sent < request.size();) {
      const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    char buffer[65536];
    for (ssize_t n = 0; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(fd);
  return received;
}

// Takes one response off the front of `stream`.
std::optional<Response> nextResponse(std::string& stream) {
  const std::size_t headEnd = stream.find("\r\n\r\n");
  if (headEnd == std::string::npos || !stream.starts_with("HTTP/1.1 ")) return std::nullopt;
  Response response;
  response.status = std::stoi(stream.substr(9, 3));
  std::size_t at = stream.find("\r\n") + 2;
  while (at < headEnd) {
    const std::size_t end = stream.find("\r\n", at);
    const std::string line = stream.substr(at, end - at);
    const std::size_t colon = line.find(": ");
    std::string name = line.substr(0, colon);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    response.headers[name] = line.substr(colon + 2);
    at = end + 2;
  }
  const std::size_t length = std::stoul(response.headers["content-length"]);
  response.body = stream.substr(headEnd + 4, length);
  stream.erase(0, headEnd + 4 + length);
  return response;
}

std::string get(std::string_view target, std::string_view extraHeaders = {}) {
  return "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
         std::string(extraHeaders) + "Connection: close\r\n\r\n";
}

std::string stored(std::string_view path) {
  return testing::textOf(resolveAsset(embeddedAssetStore(), path).value().body);
}

class TestServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(server().port(), 0) << "the server printed no address"; }
};

class TestServerRawTarget : public ::testing::TestWithParam<testing::RawTargetCase> {
 protected:
  void SetUp() override { ASSERT_NE(server().port(), 0) << "the server printed no address"; }
};

// The same table as the handler's own tests (asset_handler_test.cpp).
TEST_P(TestServerRawTarget, AnswersAsTheHandlerDoes) {
  const testing::RawTargetCase& c = GetParam();
  std::string received = exchange(get(c.target));
  std::optional<Response> response = nextResponse(received);
  ASSERT_TRUE(response) << "no HTTP answer: " << received.substr(0, 200);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->headers["content-type"], c.mimeType);
  EXPECT_EQ(response->headers["access-control-allow-origin"], server().origin());
  EXPECT_TRUE(response->body == stored(c.answeredBy)) << "not the document of " << c.answeredBy;
}

INSTANTIATE_TEST_SUITE_P(Targets, TestServerRawTarget,
                         ::testing::ValuesIn(testing::rawTargetCases()),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(TestServer, AnswersARangeRequestWithTheWholeAsset) {
  std::string received = exchange(get("/englishtopwo.json", "Range: bytes=0-9\r\n"));
  std::optional<Response> response = nextResponse(received);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->headers.count("content-range"), 0U);
  EXPECT_EQ(response->headers.count("accept-ranges"), 0U);
  EXPECT_TRUE(response->body == stored("/englishtopwo.json"));
}

// Browsers keep connections open: a request body is read past, and the next
// request on the same connection gets its own answer.
TEST_F(TestServer, AnswersRequestsOneAfterAnotherOnOneConnection) {
  const std::string requests =
      "POST /englishtopwo.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nabcde"
      "PUT /learn/ HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
      "3\r\nabc\r\n0\r\n\r\n" +
      get("/404");
  std::string received = exchange(requests);
  std::vector<std::string> bodies;
  while (const std::optional<Response> response = nextResponse(received)) {
    EXPECT_EQ(response->status, 200);
    bodies.push_back(response->body);
  }
  ASSERT_EQ(bodies.size(), 3U);
  EXPECT_TRUE(bodies[0] == stored("/englishtopwo.json"));
  EXPECT_TRUE(bodies[1] == stored("/learn/index.html"));
  EXPECT_TRUE(bodies[2] == stored("/404.html"));
}

}  // namespace
}  // namespace velmora
