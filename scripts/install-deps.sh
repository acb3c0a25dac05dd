#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing. The build
# itself also works without qt6-tools-dev: it then leaves out the Qt Designer
# plugin and its test.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libbenchmark-dev
          qt6-tools-dev                        # Qt's UiPlugin: the Qt Designer plugin and its test
          qt6-base-private-dev                 # the accessibility test switches Qt's accessibility on
          fonts-dejavu-core fonts-urw-base35)  # the fonts of the window reference tests

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
