#!/usr/bin/env bash
# Builds the framework and the sample host, then runs the sample host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zyl_sample
exec build/release/bin/zyl_sample "$@"
