#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those that are missing).
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qtbase5-dev qtmultimedia5-dev qttools5-dev-tools
      libqcustomplot-dev libsqlite3-dev sqlite3 libssl-dev libxml2-utils locales
      fonts-liberation iproute2 util-linux ccache mold clang libclang-rt-dev llvm
      xvfb xauth qttranslations5-l10n libqt5multimedia5-plugins gstreamer1.0-plugins-good)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A German locale for the locale-independence run of the tests.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
