// Asset handler benchmark: how long handleAssetRequest takes to answer each
// path of the embedded table (Brotli expansion, UTF-8 check of documents, MIME
// decision), and the whole table once, next to a plain memcpy of the same
// expanded bytes measured in the same run. The ratio is handler / memcpy.
//
// Run (Release-like build, idle machine preferred):
//   cmake --build build --target velmora-bench-asset-handler
//   build/bench/asset_handler/velmora-bench-asset-handler
//
// The measurement goes in rounds (at least 20, about 5 s in all); each round
// answers every path once, copies every body once and answers the whole table
// once, so a burst of load elsewhere on the machine hits all figures alike.
// The table shows the best and the median of the rounds; on a busy machine the
// best is the one to compare, the median then mostly shows preemption.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assets/asset_handler.hpp"
#include "assets/embedded_asset_store.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int minimumRounds = 20;
constexpr int maximumRounds = 2000;
constexpr double budgetMicros = 5e6;

volatile std::uint8_t sink;

struct Samples {
  std::vector<double> micros;

  template <typename Work>
  void time(Work&& work) {
    const auto start = Clock::now();
    work();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  double best() const { return *std::min_element(micros.begin(), micros.end()); }
  double median() const {
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
  }
};

struct Row {
  std::string label;
  std::size_t bytes = 0;
  Samples handler;
  Samples copy;
};

void printRow(const Row& row) {
  std::printf("%-32s %9zu %11.2f %11.2f %9.3f %9.3f %8.0fx\n", row.label.c_str(), row.bytes,
              row.handler.best(), row.handler.median(), row.copy.best(), row.copy.median(),
              row.handler.best() / std::max(row.copy.best(), 1e-3));
}

}  // namespace

int main() {
  const velmora::AssetStore& store = velmora::embeddedAssetStore();
  const std::string origin(velmora::applicationOrigin);

  std::vector<std::string> urls;
  std::vector<std::vector<std::uint8_t>> bodies;
  std::vector<Row> rows;
  Row whole;
  for (const velmora::AssetEntry& entry : store.entries()) {
    urls.push_back(origin + std::string(entry.path));
    bodies.push_back(handleAssetRequest(store, urls.back(), origin).body);
    rows.push_back({std::string(entry.path), bodies.back().size(), {}, {}});
    whole.bytes += bodies.back().size();
  }
  whole.label = "whole table (" + std::to_string(urls.size()) + " requests)";

  std::size_t largest = 0;
  for (const auto& body : bodies) largest = std::max(largest, body.size());
  std::vector<std::uint8_t> destination(largest);

  const auto answer = [&](std::size_t i) {
    const velmora::AssetResponse response = handleAssetRequest(store, urls[i], origin);
    sink = response.body.empty() ? 0 : response.body.back();
  };
  const auto copy = [&](std::size_t i) {
    std::memcpy(destination.data(), bodies[i].data(), bodies[i].size());
    sink = bodies[i].empty() ? 0 : destination[bodies[i].size() - 1];
  };

  int rounds = minimumRounds;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < urls.size(); ++i) {
      rows[i].handler.time([&] { answer(i); });
      rows[i].copy.time([&] { copy(i); });
    }
    whole.handler.time([&] {
      for (std::size_t i = 0; i < urls.size(); ++i) answer(i);
    });
    whole.copy.time([&] {
      for (std::size_t i = 0; i < urls.size(); ++i) copy(i);
    });
    if (round == 0) {
      const double roundMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      rounds = std::clamp(static_cast<int>(budgetMicros / std::max(roundMicros, 1.0)), minimumRounds,
                          maximumRounds);
    }
  }

  std::printf("asset handler vs memcpy of the same expanded bytes, microseconds per answer, %d rounds\n",
              rounds);
  std::printf("(ratio = best handler time / best memcpy time)\n");
  std::printf("%-32s %9s %11s %11s %9s %9s %9s\n", "path", "bytes", "handler", "handler", "memcpy",
              "memcpy", "ratio");
  std::printf("%-32s %9s %11s %11s %9s %9s\n", "", "", "best", "median", "best", "median");
  for (const Row& row : rows) printRow(row);
  printRow(whole);
  return 0;
}
