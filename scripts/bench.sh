#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs every benchmark program.
# Extra arguments go to each program (e.g. --benchmark_filter=Routine).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ho_install_packages
ho_build release
shopt -s nullglob
for bench in "$HO_ROOT"/build/release/bench/*_bench; do
    ho_log "Running $(basename "$bench")"
    ho_as_user "$bench" "$@"
done
