#!/usr/bin/env bash
# Set-up, build and start the engineering workbench ("-app": the operator
# window).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build/app" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNO_TESTS=OFF >/dev/null
cmake --build "$root/build/app" --target tarnovalis tarnovalis-forgel tarno_project_templates
exec "$root/build/app/workbench/tarnovalis-forgel" "$@"
