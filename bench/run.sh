#!/bin/sh
# Builds the MD5 benchmark, runs it on a 1 GiB file with the page cache warm,
# and prints the median ratios ours/OpenSSL and ours/md5sum.
#
# Usage: bench/run.sh [build-dir]     (default: build-bench beside the sources)
# QUARVEL_BENCH_FILE: the 1 GiB file to use; made there (and kept) when missing.
# Without it a temporary file is made and removed afterwards.
# QUARVEL_BENCH_REPETITIONS: repetitions per benchmark (default 5).
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$source_dir/build-bench"}
repetitions=${QUARVEL_BENCH_REPETITIONS:-5}

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" --target quarvel_bench -j2
bench="$build_dir/bench/quarvel_bench"

results=$(mktemp "${TMPDIR:-/tmp}/quarvel-bench-results.XXXXXX")
made_file=
cleanup() {
    rm -f "$results"
    if [ -n "$made_file" ]; then rm -f "$made_file"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

file=${QUARVEL_BENCH_FILE:-}
if [ -z "$file" ]; then
    file=$(mktemp "${TMPDIR:-/tmp}/quarvel-bench-1GiB.XXXXXX")
    made_file=$file
fi
if [ ! -s "$file" ]; then
    echo "Making the 1 GiB file $file"
    head -c 1073741824 /dev/urandom > "$file"
fi
# One read first, so every measurement finds the file in the page cache.
cat "$file" > /dev/null

QUARVEL_BENCH_FILE=$file "$bench" \
    --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$results" --benchmark_out_format=csv

# CSV columns: name, iterations, real_time, cpu_time, time_unit, ...
# In-memory runs compare CPU time; md5sum runs in a child process, so the file
# runs compare wall-clock time.
awk -F, '
    { gsub(/"/, "", $1) }
    $1 ~ /_median$/ { sub(/_median$/, "", $1); sub(/\/real_time$/, "", $1); real[$1] = $3; cpu[$1] = $4 }
    END {
        ours = "BM_MD5Buffer_256MiB"; ossl = "BM_OpenSSL_MD5_256MiB"
        file = "BM_MD5File_1GiB"; md5sum = "BM_md5sum_1GiB"
        if (!(ours in cpu) || !(ossl in cpu) || !(file in real) || !(md5sum in real)) {
            print "missing results" > "/dev/stderr"; exit 1
        }
        printf "\nMedians (ms):  MD5Buffer %.1f  OpenSSL %.1f  (CPU time, 256 MiB)\n", cpu[ours], cpu[ossl]
        printf "               MD5File %.1f  md5sum %.1f  (wall-clock, 1 GiB)\n", real[file], real[md5sum]
        printf "ours/OpenSSL = %.3f\n", cpu[ours] / cpu[ossl]
        printf "ours/md5sum  = %.3f\n", real[file] / real[md5sum]
    }' "$results"
