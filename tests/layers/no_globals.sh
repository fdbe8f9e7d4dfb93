#!/bin/bash
# Names the variables of namespace or class scope that a static library defines, and fails when it
# defines any: the toolkit's classes are given the application or the services they need, so
# that nothing reaches up through a global and several applications live in one process.
set -euo pipefail
globals=$(nm -C --defined-only "$1" | grep -E '^[0-9a-f]+ [BD] ' || true)
if [[ -n $globals ]]; then
    echo "$1 defines globals:"
    echo "$globals"
    exit 1
fi
