#!/usr/bin/env bash
# Installs what is missing, builds both configurations (release, and asan with the sanitizers) and
# runs every test in each. Fails on the first failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ho_install_packages
for preset in release asan; do
    ho_build "$preset"
    ho_test "$preset"
done
ho_log "All tests passed in release and asan"
