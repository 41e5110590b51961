#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite through ctest:
# C++ unit tests, TypeScript unit tests, browser end-to-end tests and the
# real-window tests under Xvfb, and the installation tests (installed files,
# installed window, Debian package).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure --timeout 900
