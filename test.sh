#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
#   ./test.sh            debug build, all tests
#   ./test.sh --asan     the same under AddressSanitizer + UndefinedBehaviorSanitizer
# CITYDRIVE_WERROR=ON turns warnings into errors (CI sets it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
preset=debug
[[ "${1:-}" == "--asan" ]] && preset=asan-ubsan
# Each step says how long it took, so a slow pass shows in CI's log.
timed() {
    local what=$1 begin=$SECONDS
    shift
    "$@"
    echo "test.sh: $what ($preset) took $((SECONDS - begin)) s"
}
timed setup scripts/setup.sh
quiet() { "$@" >/dev/null; }
timed configure quiet cmake --preset "$preset" -DCITYDRIVE_WERROR="${CITYDRIVE_WERROR:-OFF}"
timed build cmake --build --preset "$preset" -j "$(nproc)"
timed tests ctest --preset "$preset" -j "$(nproc)"
