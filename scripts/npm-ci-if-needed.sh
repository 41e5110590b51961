#!/usr/bin/env bash
# Runs `npm ci` only when node_modules is missing or older than package-lock.json,
# so repeated builds never reinstall packages under a running build.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
