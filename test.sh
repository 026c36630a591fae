#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
#   ./test.sh            debug build, all tests
#   ./test.sh --asan     the same under AddressSanitizer + UndefinedBehaviorSanitizer
# CITYDRIVE_WERROR=ON turns warnings into errors (CI sets it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
preset=debug
[[ "${1:-}" == "--asan" ]] && preset=asan-ubsan
scripts/setup.sh
cmake --preset "$preset" -DCITYDRIVE_WERROR="${CITYDRIVE_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
