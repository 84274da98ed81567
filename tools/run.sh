#!/usr/bin/env bash
# Set-up, build and start the operator program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build/app" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNO_TESTS=OFF >/dev/null
cmake --build "$root/build/app" --target tarnovalis tarnovalis-forgel
exec "$root/build/app/shell/tarnovalis" "$@"
