#!/usr/bin/env bash
# Every quoted include names its header from the top of the source tree ("toolkit/Form.h"). A
# header spelt relative to the including file ("../platform/headless/HeadlessPlatform.h", or
# "Form.h" beside it) is found by the compiler in the including file's own folder before any
# include path, which would let a layer reach past the headers its library may see.
#   include_spelling.sh TOP [FOLDER...]: checks the C++ files below the folders (all of TOP's by
#   default, but for this test's own fixtures); prints each wrong include, exits 1 if any.
set -euo pipefail
top=$1
shift
cd "$top"
skip=()
if (($# == 0)); then
  mapfile -t folders < <(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n')
  set -- "${folders[@]}"
  skip=(-path tests/layers/fixtures -prune -o)
fi

status=0
while IFS= read -r -d '' file; do
  while IFS=: read -r line header; do
    if [[ $header == *..* || $header != */* || ! -f $header ]]; then
      echo "$file:$line: \"$header\" is not spelt from the top of the tree"
      status=1
    fi
  done < <(awk 'match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/) {
                  split($0, quoted, "\""); print FNR ":" quoted[2] }' "$file")
done < <(find "$@" "${skip[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f -print0)
exit "$status"
