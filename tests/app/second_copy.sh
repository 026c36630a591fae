#!/usr/bin/env bash
# A second copy of the game started on the data folder of a running one stops at once with a message
# and changes nothing the first one wrote.
#   second_copy.sh <citydrive> <scratch folder>
set -euo pipefail
game=$1
data=$2/data
rm -rf "$2"
mkdir -p "$data"
"$game" --headless --data-dir "$data" >"$2/first.log" 2>&1 &
first=$!
trap 'kill -CONT $first 2>/dev/null || true; kill $first 2>/dev/null || true; wait $first 2>/dev/null || true' EXIT

# The first copy holds the folder and has been through its start-up writes.
for _ in $(seq 200); do
  [[ -s "$data/citydrive.lock" && -e "$data/prefs.sqlite" ]] && break
  sleep 0.05
done
[[ -s "$data/citydrive.lock" ]] || { echo "the first copy never took the folder"; cat "$2/first.log"; exit 1; }
sleep 1
# Frozen, so every change seen afterwards could only come from the second copy.
kill -STOP $first
snapshot() { (cd "$data" && find . -type f -exec sha256sum {} + | sort); }
before=$(snapshot)

set +e
out=$("$game" --headless --frames 30 --data-dir "$data" 2>&1)
status=$?
set -e
after=$(snapshot)

[[ $status == 1 ]] || { echo "the second copy exited with $status, not 1"; echo "$out"; exit 1; }
grep -q "is in use by another copy of the game (process $first)" <<<"$out" || { echo "no clear message: $out"; exit 1; }
[[ "$before" == "$after" ]] || { echo "the second copy changed the folder"; diff <(echo "$before") <(echo "$after"); exit 1; }
echo "second copy refused with: $out"
