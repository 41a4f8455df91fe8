#!/usr/bin/env bash
# Installs the Debian packages the build and the program need, only when one is missing
# (libyaml-cpp-dev: the YAML form of an image; qt6-translations-l10n: Qt's own dialogs in
# Chinese). Extra packages, such as the tests' or the packaging's own, are named as arguments.
# Runs apt-get directly as root, through sudo otherwise.
set -euo pipefail

packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libyaml-cpp-dev
          fonts-wqy-microhei qt6-translations-l10n "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
