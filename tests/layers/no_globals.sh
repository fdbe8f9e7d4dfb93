#!/bin/bash
# Names the variables of namespace or class scope that a static library defines, and fails when it
# defines any: the toolkit's classes are given the application or the services they need, so
# that nothing reaches up through a global and several applications live in one process.
set -euo pipefail
# Tables the compiler makes for classes (vtables, type information) are data too, and a
# sanitizer's build puts them among the writable data; they hold no state.
globals=$(nm -C --defined-only "$1" | grep -E '^[0-9a-f]+ [BD] ' |
          grep -v -E ' [BD] (vtable|typeinfo|typeinfo name|VTT|construction vtable) for ' || true)
if [[ -n $globals ]]; then
    echo "$1 defines globals:"
    echo "$globals"
    exit 1
fi
