#!/usr/bin/env bash
# Measures the program and prints the README's table of figures: each figure beside its
# baseline, both measured in this one run, and their ratio.
#
# - the piped run of bench/road-answers.txt against a bare process (bench/bare_run.cpp) that
#   reads the same answers and data files and writes a report and a transcript of the same
#   sizes: the two run in turn RUNS times (200 by default), each measured as a child
#   (bench/child_usage.cpp: user and system CPU from the kernel, wall time, peak memory),
#   medians and the median of the pairs' ratios. Each runs in a folder of its own with the
#   data files and replaces its own report there, as a student's runs do: in one folder each
#   would take away the other's report, and the file system charges the one that removes a
#   report already written to disk for freeing it;
# - F7.3 text of a million reals against std::to_chars, and the bytes the full-screen back
#   end sends over the road against a renderer of only the changed runs (Google Benchmark,
#   medians of 5 interleaved repetitions);
# - varmikon-check on 1000 and on 10,000 reports (CPU and peak memory), and a class of 200
#   answer files replayed against the same files piped to the program one after another;
# - the web edition and its teachers' page (scripts/web_bench.sh) where
#   build-web/varmikon.html exists.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh >/dev/null
. scripts/parallel.sh
runs=${RUNS:-200}
root=$(pwd)
bin=$root/build-bench

cmake --preset bench >/dev/null
cmake --build --preset bench --target varmikon_bench varmikon varmikon-check varmikon_bare_run \
  varmikon_child_usage >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

table=()
# row WHAT FIGURE BASELINE RATIO GOAL
row() { table+=("| $1 | $2 | $3 | $4 | $5 |"); }
# calc PRINTF-FORMAT EXPRESSION: the expression of awk's numbers, formatted.
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
times() { calc '%.2f ×' "$1 / $2"; }
usage() { "$bin/varmikon_child_usage" "$@"; }

# The piped run and the bare process, each in a folder of its own with the data files.
run=$work/run
bare=$work/bare
mkdir "$run" "$bare"
cp data/BASE* "$run"/
cp data/BASE* "$bare"/
answers=$root/bench/road-answers.txt
(cd "$run" && "$bin/varmikon" < "$answers" > transcript.txt)
report_bytes=$(stat -c %s "$run/OUT")
transcript_bytes=$(stat -c %s "$run/transcript.txt")
usage "$runs" "$answers" -C "$run" "$bin/varmikon" --- -C "$bare" "$bin/varmikon_bare_run" \
  "$report_bytes" "$transcript_bytes" > "$work/piped.txt"
read -r cpu wall rss < <(sed -n 1p "$work/piped.txt")
read -r bare_cpu bare_wall bare_rss < <(sed -n 2p "$work/piped.txt")
read -r _ cpu_ratio wall_ratio < <(sed -n 3p "$work/piped.txt")
row "piped run of the road, CPU (user + system, median of $runs runs in turn with the bare process)" \
  "$(calc '%.2f ms' "$cpu / 1000")" "$(calc '%.2f ms' "$bare_cpu / 1000") the bare process" \
  "$(calc '%.2f ×' "$cpu_ratio")" "at most 1.2 ×"
row "piped run of the road, wall, process start included" \
  "$(calc '%.2f ms' "$wall / 1000")" "$(calc '%.2f ms' "$bare_wall / 1000") the bare process" \
  "$(calc '%.2f ×' "$wall_ratio")" "under 5 ms"
row "piped run of the road, peak memory" "$(calc '%.1f MB' "$rss / 1024")" \
  "$(calc '%.1f MB' "$bare_rss / 1024") the bare process" "$(times "$rss" "$bare_rss")" \
  "under 8 MB"

# The benchmarks in-process.
"$bin/varmikon_bench" --benchmark_filter='^(formatMillionReals|toCharsMillionReals|BM_WholeRun|checkATenLayerReport/.*)$' \
  --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null > "$work/bench.json"
# figure BENCHMARK KEY: a value of a benchmark's median.
figure() {
  awk -v want="$1_median" -v key="\"$2\":" '
    $1 == "\"name\":" { name = $2; gsub(/[",]/, "", name) }
    name == want && $1 == key { value = $2; gsub(/,/, "", value); print value; exit }
  ' "$work/bench.json"
}
f73=$(figure formatMillionReals cpu_time)
to_chars=$(figure toCharsMillionReals cpu_time)
row "F7.3 text of a real (a million values)" "$(calc '%.1f ns' "$f73")" \
  "$(calc '%.1f ns' "$to_chars") \`std::to_chars\`, fixed, 3 decimals" "$(times "$f73" "$to_chars")" \
  "at most 1.2 × \`std::to_chars\`"
sent=$(figure BM_WholeRun bytes_sent)
needed=$(figure BM_WholeRun bytes_needed)
row "bytes the full-screen back end sends over the road" "$(calc '%.1f kB' "$sent / 1000")" \
  "$(calc '%.1f kB' "$needed / 1000") drawing each changed run of cells" "$(times "$sent" "$needed")" \
  "at most 45 kB"

# varmikon-check on a group: the examples' reports, made by this program, copied round, each
# copy with a student line of its own (the check refuses a student line seen twice).
mkdir "$work/reports" "$work/group1000" "$work/group10000" "$work/class"
examples=(moscow-brick-wall novosibirsk-cottage-attic kiev-school-basement-floor
          irkutsk-office-aerated-concrete-wall)
for example in "${examples[@]}"; do
  (cd "$run" && "$bin/varmikon" < "$root/examples/$example.txt" > /dev/null)
  cp "$run/OUT" "$work/reports/$example.OUT"
done
# numbered SOURCE TEXT DIGITS FOLDER NAME SUFFIX FIRST COUNT: copies FOLDER/NUMBER-NAME.SUFFIX of
# SOURCE for every fourth number from FIRST below COUNT, the last DIGITS bytes of TEXT
# replaced by the number.
numbered() {
  awk -v text="$2" -v digits="$3" -v folder="$4" -v name="$5" -v suffix="$6" -v first="$7" \
      -v count="$8" '
    { lines[NR] = $0 }
    END {
      stem = substr(text, 1, length(text) - digits)
      for (i = first; i < count; i += 4) {
        file = sprintf("%s/%d-%s.%s", folder, 10000 + i, name, suffix)
        own = stem sprintf("%0" digits "d", i)
        for (n = 1; n <= NR; ++n) {
          line = lines[n]
          at = index(line, text)
          if (at) line = substr(line, 1, at - 1) own substr(line, at + length(text))
          print line > file
        }
        close(file)
      }
    }' "$1"
}
for index in "${!examples[@]}"; do
  example=${examples[$index]}
  student=$(grep -m1 'курс' "$root/examples/$example.txt")
  student866=$(printf '%s' "$student" | iconv -f UTF-8 -t CP866)
  for count in 1000 10000; do
    numbered "$work/reports/$example.OUT" "$student866" 5 "$work/group$count" "$example" OUT \
      "$index" "$count"
  done
  numbered "$root/examples/$example.txt" "$student" 4 "$work/class" "$example" txt "$index" 200
done
for answers in "$work"/class/*.txt; do
  (cd "$run" && "$bin/varmikon" < "$answers" > /dev/null)
  cp "$run/OUT" "${answers%.txt}.OUT"
done
(cd "$work" && usage 3 /dev/null "$bin/varmikon-check" --data "$root/data" group1000/*) \
  > "$work/check1000.txt"
(cd "$work" && usage 3 /dev/null "$bin/varmikon-check" --data "$root/data" group10000/*) \
  > "$work/check10000.txt"
read -r cpu1000 _ rss1000 < "$work/check1000.txt"
read -r cpu10000 _ rss10000 < "$work/check10000.txt"
row "varmikon-check: 1000 reports checked, CPU / peak memory" \
  "$(calc '%.2f s / %.1f MB' "$cpu1000 / 1e6, $rss1000 / 1024")" \
  "0.20 s / 16 MB, the goal's share" \
  "$(calc '%.2f × / %.2f ×' "$cpu1000 / 1e6 / 0.2, $rss1000 / 1024 / 16")" ""
row "varmikon-check: 10,000 reports checked, CPU / peak memory" \
  "$(calc '%.2f s / %.1f MB' "$cpu10000 / 1e6, $rss10000 / 1024")" \
  "$(calc '%.2f s / %.1f MB' "10 * $cpu1000 / 1e6, $rss1000 / 1024"), ten times the 1000's CPU and their memory" \
  "$(calc '%.2f × / %.2f ×' "$cpu10000 / (10 * $cpu1000), $rss10000 / $rss1000")" \
  "at most 2 s of CPU, below 16 MB"
edited_check=$(figure checkATenLayerReport/edited cpu_time)
written_check=$(figure checkATenLayerReport/asWritten cpu_time)
row "varmikon-check: a report of ten layers with one figure of RK changed, CPU" \
  "$(calc '%.1f ms' "$edited_check")" "$(calc '%.2f ms' "$written_check") the same report as written" \
  "$(times "$edited_check" "$written_check")" ""
# The class replayed, against its answer files piped to the program one after another; both
# measures take in the runs of the program, which are their children.
(cd "$work" && usage 3 /dev/null "$bin/varmikon-check" --answers class --data "$root/data" \
  --- /bin/bash -c 'cd run && for answers in ../class/*.txt; do "$0" < "$answers" > /dev/null; done' \
  "$bin/varmikon") > "$work/class.txt"
read -r class_cpu class_wall _ < <(sed -n 1p "$work/class.txt")
read -r runs_cpu runs_wall _ < <(sed -n 2p "$work/class.txt")
row "varmikon-check: a class of 200 answer files replayed, wall (CPU)" \
  "$(calc '%.2f s (%.2f s)' "$class_wall / 1e6, $class_cpu / 1e6")" \
  "$(calc '%.2f s (%.2f s)' "$runs_wall / 1e6, $runs_cpu / 1e6") the 200 files piped to the program" \
  "$(calc '%.2f × (%.2f ×)' "$class_wall / $runs_wall, $class_cpu / $runs_cpu")" "a few seconds"

# The web edition, where it is built; the typed run beside the native piped run of the same
# answers.
moscow=$root/examples/moscow-brick-wall.txt
if [ -f build-web/varmikon.html ] && command -v node >/dev/null; then
  VARMIKON_NATIVE_BUILD=build-bench scripts/web_bench.sh --figures > "$work/web.txt"
  web() { sed -n "s/^$1 //p" "$work/web.txt"; }
  (cd "$run" && usage 20 "$moscow" "$bin/varmikon") > "$work/moscow.txt"
  read -r _ native_wall _ < "$work/moscow.txt"
  # size_row PAGE FILE BYTES SITE_BYTES: a single file beside the site's files it is made of.
  size_row() {
    row "$1: size of \`$2\`" "$(calc '%.2f MB (%d bytes)' "$3 / 1e6, $3")" \
      "$(calc '%.2f MB' "$4 / 1e6") the files of \`build-web/site/\` it is made of" \
      "$(times "$3" "$4")" "at most 1.5 MB"
  }
  # opening_row WHAT FILE_MS SITE_MS GOAL: the single file opened from disk beside the site.
  opening_row() {
    row "$1" "$(calc '%.0f ms' "$2")" "$(calc '%.0f ms' "$3") the served site" "$(times "$2" "$3")" "$4"
  }
  size_row "web edition" build-web/varmikon.html "$(web html_bytes)" "$(web site_bytes)"
  opening_row "web edition: opening the single file from disk to the title screen drawn" \
    "$(web title_file_ms)" "$(web title_site_ms)" "well under 1 s"
  row "web edition: the Moscow example typed key by key ($(web typed_keys) keys) to the end of the run" \
    "$(calc '%.2f s' "$(web typed_ms) / 1000")" \
    "$(calc '%.1f ms' "$native_wall / 1000") its answers piped to the native program" \
    "$(calc '%.0f ×' "$(web typed_ms) * 1000 / $native_wall")" "a few seconds"
  row "web edition: replay with a pause line of 10 M characters, to the end of the run" \
    "$(calc '%.2f s' "$(web long_line_ms) / 1000")" "$(calc '%.2f s' "$(web half_line_ms) / 1000") with 5 M" \
    "$(times "$(web long_line_ms)" "$(web half_line_ms)")" "at most 2 s"
  row "web edition: replay with the title corrected 3000 times, to the end of the run" \
    "$(calc '%.2f s' "$(web corrected_ms) / 1000")" "$(calc '%.2f s' "$(web half_corrected_ms) / 1000") 1500 times" \
    "$(times "$(web corrected_ms)" "$(web half_corrected_ms)")" "linear in the answer file"
  size_row "teachers' page" build-web/varmikon-teacher.html "$(web teacher_html_bytes)" \
    "$(web teacher_site_bytes)"
  opening_row "teachers' page: opening the single file from disk to the check ready" \
    "$(web teacher_open_file_ms)" "$(web teacher_open_site_ms)" "under 1 s"
  row "teachers' page: 300 reports handed over, to the table of verdicts drawn (the page's judging alone)" \
    "$(calc '%.2f s (%.2f s)' "$(web judge300_ms) / 1000, $(web judge300_page_ms) / 1000")" \
    "$(calc '%.2f s' "$(web native300_ms) / 1000") the native varmikon-check with its table, process start included" \
    "$(times "$(web judge300_ms)" "$(web native300_ms)")" "under 2 s"
else
  row "web edition" "not built" "" "" ""
fi

echo "Figures on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end (Release build):"
echo
echo "| what | figure | baseline | ratio | goal |"
echo "|---|---|---|---|---|"
printf '%s\n' "${table[@]}"
