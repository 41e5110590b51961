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
  ca-certificates librsvg2-bin
  desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The front-end tool chain (Vite 8, Vitest 4) needs Node.js 20.19 or newer
# with its npm. A machine that already has them keeps them; otherwise Debian's
# own are installed, and checked below.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
filtered=("${missing[@]}")

if [ "${#filtered[@]}" -gt 0 ]; then
  echo "Installing Debian packages: ${filtered[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${filtered[@]}"
fi

if ! node -e 'const [major, minor] = process.versions.node.split(".").map(Number);
               process.exit(major > 20 || (major === 20 && minor >= 19) ? 0 : 1);'; then
  echo "Node.js $(node --version) is too old: the front end needs 20.19 or newer." >&2
  echo "Install a newer Node.js with npm, then run this command again." >&2
  exit 1
fi

scripts/npm-ci-if-needed.sh
