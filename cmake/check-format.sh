#!/usr/bin/env bash
# Checks every C++ source that git tracks against .clang-format and names each line that differs.
# Exits 77, which ctest shows as a skipped test, when clang-format or the git checkout is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/setup installs it): the format is not checked"
  exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout, so the tracked sources are unknown: the format is not checked"
  exit 77
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
