#!/usr/bin/env bash
# Installs what building, running and testing the tutor needs on Debian 12:
# the Debian packages that are missing, then the pinned npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config git
  libgtk-4-dev libwebkitgtk-6.0-dev libsoup-3.0-dev libbrotli-dev
  libgtest-dev
  chromium xvfb x11-utils xdotool imagemagick fonts-noto-color-emoji python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The front-end tool chain needs Node.js 20 or newer with its npm. A machine
# that already has one keeps it; otherwise Debian's own is installed.
if ! command -v node >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi
filtered=("${missing[@]}")

if [ "${#filtered[@]}" -gt 0 ]; then
  echo "Installing Debian packages: ${filtered[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${filtered[@]}"
fi

scripts/npm-ci-if-needed.sh
