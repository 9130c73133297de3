#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Flags are passed on to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build dev
env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir build/dev --parallel "$(nproc)" --output-on-failure "$@"
