#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game in a window.
# Extra arguments go to the game (see README.md, e.g. --data-dir DIR).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ho_install_packages
ho_build release
ho_log "Starting the game"
cd "$HO_ROOT"
ho_as_user "$HO_ROOT/build/release/app/game" "$@"
