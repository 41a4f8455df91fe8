#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing:
# Qt's Chinese translations (qttranslations5-l10n) for Qt's own dialogs, pdftotext
# (poppler-utils) for the printing tests. Extra packages may be named as arguments.
# Runs apt-get directly as root, through sudo otherwise.
set -euo pipefail

packages=(cmake make g++ pkg-config qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev
          qttools5-dev qttools5-dev-tools fonts-wqy-microhei
          qttranslations5-l10n poppler-utils "$@")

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
