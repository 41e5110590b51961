#!/usr/bin/env bash
# Installs what is missing, builds the tutor and opens it. Only the tutor's
# own target is built; scripts/test.sh builds the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh velmora
exec build/src/host/velmora
