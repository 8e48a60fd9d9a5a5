#!/usr/bin/env bash
# The jobs scripts/test and scripts/run give the build and CTest: the number of processors, unless
# CMAKE_BUILD_PARALLEL_LEVEL (and, for the tests, CTEST_PARALLEL_LEVEL) says otherwise. The two scripts run
# from a copy beside stand-ins of scripts/setup, scripts/pg, cmake, ctest and the program, which write
# down what they were asked.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
base=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-jobs-XXXXXX")
trap 'rm -rf "$base"' EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

mkdir -p "$base/repo/scripts" "$base/bin" "$base/build/src"
cp "$root/scripts/test" "$root/scripts/run" "$base/repo/scripts/"
printf '#!/bin/sh\n' > "$base/repo/scripts/setup"
printf '#!/bin/sh\n[ "$1" != start ] || echo 1\n' > "$base/repo/scripts/pg"
printf '#!/bin/sh\necho "$*" >> "%s/cmake.txt"\n' "$base" > "$base/bin/cmake"
printf '#!/bin/sh\necho "$*" >> "%s/ctest.txt"\n' "$base" > "$base/bin/ctest"
# scripts/run against a settings file of its own, so it sets up no demo database.
printf '#!/bin/sh\n' > "$base/build/src/QuorvaneIntegracao"
printf '[bd]\nhost=127.0.0.1\n' > "$base/build/src/arquivo.ini"
chmod +x "$base/repo/scripts/"* "$base/bin/"* "$base/build/src/QuorvaneIntegracao"

processadores=$(nproc)
outro=$((processadores + 1))   # a count the number of processors cannot give

# Runs one script with the given variables (and no other job count from this environment); prints the -j
# of its build and, for scripts/test, of its CTest.
jobs_de() {
  local script=$1; shift
  rm -f "$base/cmake.txt" "$base/ctest.txt"
  env -u CMAKE_BUILD_PARALLEL_LEVEL -u CTEST_PARALLEL_LEVEL PATH="$base/bin:$PATH" QUORVANE_BUILD="$base/build" \
    DISPLAY=:0 "$@" "$base/repo/scripts/$script" > "$base/saida.txt" 2>&1 || falha "$script $*: $(cat "$base/saida.txt")"
  local build ctest=""
  build=$(sed -n 's/^--build .* -j \([^ ]*\).*/\1/p' "$base/cmake.txt")
  [ ! -f "$base/ctest.txt" ] || ctest=$(sed -n 's/.* -j \([^ ]*\) .*/\1/p' "$base/ctest.txt")
  echo "$build $ctest"
}

casos=(
  # script | variables | build jobs and CTest jobs
  "test||$processadores $processadores"
  "test|CMAKE_BUILD_PARALLEL_LEVEL=$outro|$outro $outro"
  "test|CMAKE_BUILD_PARALLEL_LEVEL=$outro CTEST_PARALLEL_LEVEL=1|$outro 1"
  "test|CTEST_PARALLEL_LEVEL=1|$processadores 1"
  "run||$processadores "
  "run|CMAKE_BUILD_PARALLEL_LEVEL=$outro|$outro "
)
for caso in "${casos[@]}"; do
  IFS='|' read -r script variaveis esperado <<< "$caso"
  # shellcheck disable=SC2086  # the variables are words on purpose
  obtido=$(jobs_de "$script" $variaveis)
  [ "$obtido" = "$esperado" ] || falha "scripts/$script com '$variaveis': jobs '$obtido', esperados '$esperado'"
done
echo "1 passed, 0 failed"
