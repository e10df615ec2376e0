#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the lesson need, if any is missing.
set -euo pipefail

packages=(
    # build
    g++ make cmake qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    # asking the window manager for a frame before a window is mapped (xcb, found by pkg-config)
    pkgconf libxcb1-dev
    # the font the lesson's texts are set in (full Cyrillic)
    fonts-liberation2
    # opening the two documents with the desktop's application
    xdg-utils
    # end-to-end tests: an X server, a window manager, input and screenshots
    xvfb xauth openbox xdotool x11-utils imagemagick
    # the other school desktops' window managers the end-to-end tests also run under
    xfwm4 metacity icewm fluxbox
    # the Debian package and its checks: dependencies from the binary, the desktop's validators
    dpkg-dev file desktop-file-utils appstream lintian
    # the accessibility test: a session bus, the AT-SPI registry and a reader of its tree
    dbus at-spi2-core python3-pyatspi
    # ... restore and maximize from the soak run, the text of a box read off the screen
    wmctrl tesseract-ocr tesseract-ocr-eng
    # the checked builds: clang with ASan, UBSan, LSan and libFuzzer; llvm-cov and the symbolizer
    clang libclang-rt-14-dev llvm
    # the start-up bench: the X server's damage reports
    libxdamage-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
