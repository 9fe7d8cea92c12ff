#!/usr/bin/env bash
# Start-up benchmark of the help viewer on a generated 2500-page collection,
# for a start that builds nothing (settings and lists already there), beside
# a bare web engine window showing the same first page (the floor).
#
#   bench/startup_bench.sh [runs]          (default 5; medians are printed)
#
# Environment:
#   BUILD_DIR   build tree to use (default <repo>/build-perf; configured
#               RelWithDebInfo with ZANT_GUI and ZANT_BENCH when it is new)
#   PAGES       pages of the generated collection (default 2500)
#   IDLE_S      length of the idle measurement in seconds (default 10)
#   ZANT_BINARY the zanthelp binary to measure (default: the build's; its
#               zanthelp-engine.so beside it goes with it)
#   ZANT_BEFORE another zanthelp binary (say, of the main branch before a
#               change) measured in the same run, alternating with the others,
#               in a program folder of its own (with the engine module
#               beside it, when it has one); its figures are printed
#               beside them ("before")
#   REBUILDS    "zanthelp -rebuild" runs (without a display) whose memory is
#               measured for each binary (default 3; 0: none)
#   KEEP=1      keep the work folder (program folder, data, screenshots)
#   QUIET_WAIT_S how long a start waits for an idle machine (default 60)
#   NEXT_PAGE=0 skip going to the next page (the idle figures then follow
#               the start alone)
#
# Each run launches the program under startup_probe on a private Xvfb
# display and measures:
#   mapped    launch until the main window is mapped on the X server;
#   content   launch until the viewer area first holds more than one colour;
#   painted   launch until the viewer area first shows the page it keeps
#             (the first page painted);
#   idle CPU  user + system time of the whole process tree (the web engine's
#             helper processes included) over IDLE_S seconds, starting once
#             the window has drawn nothing for 1.5 s;
#   PSS       sum of Pss of /proc/<pid>/smaps_rollup over the process tree,
#             right after the idle measurement;
#   next page once the start has settled (and the machine is otherwise
#             idle), the Down arrow key pressed and released through XTEST
#             until the viewer area shows the new page it keeps (measured
#             like "painted", before the idle measurement). The contents
#             tree has the keyboard on the main page's node, and Down shows
#             the node below it: the next page in content order. The bare
#             window loads the same page on that key. Beside it, the
#             processor time of the main thread and of the whole process
#             tree meanwhile.
# The probe polls nothing: it sleeps until the X server reports the window
# being mapped or drawn into (DAMAGE extension) and then reads the viewer
# area once, so a figure's resolution is one event delivery plus one read
# of the area (printed as "look"). The programs run one at a time,
# alternating, each run in a fresh process tree, each start once the machine
# is otherwise idle (waiting up to a minute for that).

set -euo pipefail

RUNS=${1:-5}
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$REPO/build-perf}
PAGES=${PAGES:-2500}
IDLE_S=${IDLE_S:-10}
ZANT_BINARY=${ZANT_BINARY:-$BUILD_DIR/zanthelp}
PROBE_QUIET_MS=1500

die() {
  echo "startup_bench: $*" >&2
  exit 1
}

# --- Tools ------------------------------------------------------------------

need_packages=()
command -v Xvfb >/dev/null || need_packages+=(xvfb)
[[ -e /usr/include/X11/extensions/Xdamage.h ]] || need_packages+=(libxdamage-dev)
[[ -e /usr/include/X11/Xlib.h ]] || need_packages+=(libx11-dev)
[[ -e /usr/include/X11/extensions/XTest.h ]] || need_packages+=(libxtst-dev)
command -v convert >/dev/null || need_packages+=(imagemagick)
if ((${#need_packages[@]})); then
  [[ $(id -u) -eq 0 ]] || die "missing packages: ${need_packages[*]} (install them as root)"
  echo "Installing ${need_packages[*]}..."
  apt-get install -y --no-install-recommends "${need_packages[@]}" >/dev/null
fi

if [[ ! -f $BUILD_DIR/build.ninja && ! -f $BUILD_DIR/Makefile ]]; then
  cmake -S "$REPO" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZANT_GUI=ON -DZANT_BENCH=ON >/dev/null
else
  cmake "$BUILD_DIR" >/dev/null # picks up the probe once its library is there
fi
cmake --build "$BUILD_DIR" --target zanthelp zanthelp-engine bare_webengine startup_probe write_collection \
  >/dev/null || die "build failed (cmake --build $BUILD_DIR)"

# --- Work folder, display ---------------------------------------------------

WORK=$(mktemp -d /tmp/zant-startup-XXXXXX)
PROG=$WORK/prog
DATA=$WORK/data
mkdir -p "$PROG" "$DATA"
XVFB_PID=
LIVE_ROOT=

cleanup() {
  [[ -n $LIVE_ROOT ]] && kill_tree "$LIVE_ROOT"
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  if [[ ${KEEP:-0} == 1 ]]; then echo "Work folder kept: $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [[ -e /tmp/.X11-unix/X$display ]] && break
  sleep 0.05
done
[[ -e /tmp/.X11-unix/X$display ]] || die "Xvfb did not start (see $WORK/xvfb.log)"

export DISPLAY=":$display"
export XDG_DATA_HOME=$DATA
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# --- Process trees ----------------------------------------------------------

# The process and all its descendants, one pid a line.
tree_pids() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { kids[$2] = kids[$2] " " $1 }
    END {
      queue[1] = root; n = 1
      for (i = 1; i <= n; i++) {
        print queue[i]
        split(kids[queue[i]], k, " ")
        for (j in k) if (k[j] != "") queue[++n] = k[j]
      }
    }'
}

# Clock ticks of user and system time of the tree, reaped children included.
tree_ticks() {
  local total=0 p s
  local -a fields
  for p in $(tree_pids "$1"); do
    s=$(cat "/proc/$p/stat" 2>/dev/null) || continue
    s=${s##*) }
    read -ra fields <<<"$s"
    total=$((total + fields[11] + fields[12] + fields[13] + fields[14]))
  done
  echo "$total"
}

# Run time of every thread of the tree: "ns pid/tid name" lines.
tree_threads() {
  local p t
  for p in $(tree_pids "$1"); do
    for t in /proc/"$p"/task/*; do
      [[ -r $t/schedstat ]] || continue
      echo "$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null) $p/${t##*/} $(tr ' ' _ <"$t/comm" 2>/dev/null)"
    done
  done
}

# Memory of each process of the tree: "pss_kB uss_kB pid kind" lines (USS:
# its private pages; kind: the web engine's --type, or the program's name).
tree_memory() {
  local p kind
  for p in $(tree_pids "$1"); do
    kind=$(tr '\0' '\n' <"/proc/$p/cmdline" 2>/dev/null | sed -n 's/^--type=//p' | awk 'NR == 1')
    [[ -n $kind ]] || kind=$(cat "/proc/$p/comm" 2>/dev/null)
    awk -v p="$p" -v k="$kind" '/^Pss:/ { pss = $2 } /^Private_(Clean|Dirty):/ { uss += $2 }
      END { if (pss != "") print pss, uss, p, k }' "/proc/$p/smaps_rollup" 2>/dev/null || true
  done
}

# Web engine processes running outside the tree: they share the engine's
# library pages with it and so lower its PSS.
other_engine_processes() {
  local inside
  inside=" $(tree_pids "$1" | tr '\n' ' ') "
  pgrep -f 'QtWebEngineProcess' | while read -r p; do
    [[ $inside == *" $p "* ]] || echo "$p"
  done | wc -l
}

kill_tree() {
  local pids p
  pids=$(tree_pids "$1")
  for p in $pids; do kill -TERM "$p" 2>/dev/null || true; done
  for _ in $(seq 50); do
    local alive=0
    for p in $pids; do kill -0 "$p" 2>/dev/null && alive=1; done
    ((alive)) || break
    sleep 0.1
  done
  for p in $pids; do kill -KILL "$p" 2>/dev/null || true; done
  wait "$1" 2>/dev/null || true
}

# Waits (up to QUIET_WAIT_S seconds, default a minute) until the machine's
# processors are at least 85 % idle over half a second, so other people's
# work disturbs a start less.
NOISY_STARTS=0
wait_for_quiet() {
  local busy
  for _ in $(seq "${QUIET_WAIT_S:-60}"); do
    busy=$(
      { head -1 /proc/stat; sleep 0.5; head -1 /proc/stat; } | awk '
        { idle = $5 + $6; total = 0; for (i = 2; i <= NF; i++) total += $i }
        NR == 1 { i0 = idle; t0 = total } NR == 2 { print int(100 - 100 * (idle - i0) / (total - t0)) }'
    )
    ((busy <= 15)) && return 0
    sleep 0.5
  done
  NOISY_STARTS=$((NOISY_STARTS + 1))
}

# --- Collection, first build ------------------------------------------------

"$BUILD_DIR/write_collection" "$PROG/ZANT Docs" "$PAGES" >/dev/null
cp "$ZANT_BINARY" "$PROG/zanthelp"
# The web engine module the program loads from its own folder (a program
# from before it existed has none).
ENGINE_MODULE=zanthelp-engine.so
cp "$(dirname "$ZANT_BINARY")/$ENGINE_MODULE" "$PROG/"
[[ -d $REPO/samples/Pictures ]] && cp -r "$REPO/samples/Pictures" "$PROG/"
if [[ -n ${ZANT_BEFORE:-} ]]; then
  # A folder of its own, so it has its own data folder and lists.
  PROG_BEFORE=$WORK/prog-before
  mkdir -p "$PROG_BEFORE"
  cp -r "$PROG/ZANT Docs" "$PROG_BEFORE/"
  [[ -d $PROG/Pictures ]] && cp -r "$PROG/Pictures" "$PROG_BEFORE/"
  cp "$ZANT_BEFORE" "$PROG_BEFORE/zanthelp"
  [[ -f $(dirname "$ZANT_BEFORE")/$ENGINE_MODULE ]] &&
    cp "$(dirname "$ZANT_BEFORE")/$ENGINE_MODULE" "$PROG_BEFORE/"
  "$PROG_BEFORE/zanthelp" -rebuild >"$WORK/rebuild-before.log" 2>&1 ||
    die "the ZANT_BEFORE binary's -rebuild failed (see $WORK/rebuild-before.log)"
  find "$PROG_BEFORE/ZANT Docs" -name '*.htm' | sort |
    awk 'NR <= 50 { printf "Bookmark %d,%s\r\n", NR, $0 }' \
      >"$(dirname "$(find "$DATA" -path '*prog-before*' -name '~ZANTOptions.ini' | awk 'NR == 1')")/~ZANTBookMarks.znt"
fi

echo "Building the collection's lists once (zanthelp -rebuild)..."
started=$(date +%s.%N)
"$PROG/zanthelp" -rebuild >"$WORK/rebuild.log" 2>&1 || die "zanthelp -rebuild failed (see $WORK/rebuild.log)"
echo "  done in $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"

SETTINGS=$(find "$DATA" -name '~ZANTOptions.ini' | awk 'NR == 1')
[[ -n $SETTINGS ]] || die "no settings file after the rebuild"
DATA_FOLDER=$(dirname "$SETTINGS")
MAIN_PAGE=$(sed -n 's/^MAINPAGE=//p' "$SETTINGS" | tr -d '\r')
[[ -f $MAIN_PAGE ]] || die "main page not found: $MAIN_PAGE"

# Fifty bookmarks, as a user keeps them.
find "$PROG/ZANT Docs" -name '*.htm' | sort | awk 'NR <= 50 { printf "Bookmark %d,%s\r\n", NR, $0 }' \
  >"$DATA_FOLDER/~ZANTBookMarks.znt"

# --- Next page ----------------------------------------------------------------

# The page after the main page in content order (the content list holds the
# pages in that order after its first line): where the next-page key leads.
NEXT_PAGE_FILE=$(awk -v m="$MAIN_PAGE" '{ sub(/\r$/, "") }
  NR > 1 && found == 1 { print; found = 2 } NR > 1 && $0 == m && !found { found = 1 }' \
  "$DATA_FOLDER/~ZANTContent.znt")
[[ -f $NEXT_PAGE_FILE ]] || die "no page after the main page in the content list"

# The probe's options for going to the next page, one a line (none with
# NEXT_PAGE=0); <run>: the run's files without their endings.
next_page_options() { # <run>
  [[ ${NEXT_PAGE:-1} == 0 ]] && return
  printf '%s\n' --next-key Down --next-shot "$1-next.ppm"
}

# Appends "painted changed focus main_cpu tree_cpu busy" (ms; focus and busy
# 0 or 1) of a run's probe output to $WORK/<label>-next.txt; painted -1: the
# page did not change.
record_next_page() { # <label> <probe output>
  [[ ${NEXT_PAGE:-1} == 0 ]] && return
  awk '$1 == "next_painted_ms" { p = $2 } $1 == "next_changed_ms" { c = $2 }
    $1 == "next_focus" { f = $2 } $1 == "next_main_cpu_ms" { m = $2 }
    $1 == "next_tree_cpu_ms" { t = $2 } $1 == "next_busy" { b = $2 }
    END { print (p == "" ? -1 : p), (c == "" ? -1 : c), f + 0, m + 0, t + 0, b + 0 }' \
    "$2" >>"$WORK/$1-next.txt"
}

# The median of a column over the runs in which the page changed; -1: none.
next_median() { # <label> <column>
  [[ -s $WORK/$1-next-seen.txt ]] || { echo -1; return; }
  awk -v c="$2" '{ print $c }' "$WORK/$1-next-seen.txt" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The next page's rows of the side-by-side table.
next_page_rows() {
  [[ ${NEXT_PAGE:-1} == 0 ]] && return
  local label z b missed="" busy=0
  for label in zanthelp before bare; do
    [[ -s $WORK/$label-next.txt ]] || continue
    awk '$1 >= 0' "$WORK/$label-next.txt" >"$WORK/$label-next-seen.txt"
    local lost
    lost=$(awk '$1 < 0' "$WORK/$label-next.txt" | wc -l)
    ((lost == 0)) || missed+=" $label: $lost"
    busy=$((busy + $(awk '$6 == 1' "$WORK/$label-next.txt" | wc -l)))
  done
  local row target
  for row in "1 next page painted" "2   its first change in viewer" \
    "4   CPU of the main thread" "5   CPU of the process tree"; do
    z=$(next_median zanthelp "${row%% *}") b=$(next_median bare "${row%% *}") target=""
    [[ ${row%% *} == 1 ]] && target="<= 40 ms"
    awk -v n="${row#* }" -v z="$z" -v b="$b" -v t="$target" '
      function shown(v) { return v < 0 ? sprintf("%7s", "-") : sprintf("%7.1f", v) }
      BEGIN { printf "  %-30s %s %-4s %s %-4s %6s   %s\n", n, shown(z), "ms", shown(b), "ms",
        (z >= 0 && b > 0 ? sprintf("%.2fx", z / b) : "-"), t }'
  done
  if [[ -s $WORK/before-next-seen.txt ]]; then
    echo "  next page painted, before: $(next_median before 1) ms"
  fi
  [[ -z $missed ]] || echo "  warning: runs in which the next page never showed (key lost?):$missed"
  ((busy == 0)) || echo "  warning: $busy next-page keys were pressed while the machine was busy"
}

# --- One run ----------------------------------------------------------------

# run_one <label> <name> <region> <program and arguments...>
# Appends "mapped content painted idle_ticks pss_kb look processes probe_cpu
# uss_kb other_engine_processes idle_ms main_thread_idle_ms" to
# $WORK/<label>.txt
# and leaves the probe's output in $WORK/<label>-<n>.probe.
declare -A RUN_NO
run_one() {
  local label=$1 name=$2 region=$3
  shift 3
  local n=$((${RUN_NO[$label]:-0} + 1))
  RUN_NO[$label]=$n
  local out=$WORK/$label-$n.probe
  wait_for_quiet
  local -a next
  mapfile -t next < <(next_page_options "$WORK/$label-$n")
  "$BUILD_DIR/startup_probe" --name "$name" --region "$region" --quiet "$PROBE_QUIET_MS" \
    --shot "$WORK/$label-$n.ppm" "${next[@]}" -- "$@" >"$out" 2>"$WORK/$label-$n.log" || true
  record_next_page "$label" "$out"
  local pid
  pid=$(awk '$1 == "pid" { print $2 }' "$out")
  [[ -n $pid ]] || die "$label: the probe did not start the program (see $out)"
  LIVE_ROOT=$pid
  local t0 t1 th0 th1
  th0=$(tree_threads "$pid")
  t0=$(tree_ticks "$pid")
  sleep "$IDLE_S"
  t1=$(tree_ticks "$pid")
  th1=$(tree_threads "$pid")
  tree_memory "$pid" >"$WORK/$label-$n.memory"
  local pss uss others
  pss=$(awk '{ s += $1 } END { print s + 0 }' "$WORK/$label-$n.memory")
  uss=$(awk '{ s += $2 } END { print s + 0 }' "$WORK/$label-$n.memory")
  others=$(other_engine_processes "$pid")
  local procs
  procs=$(tree_pids "$pid" | wc -l)
  kill_tree "$pid"
  LIVE_ROOT=
  # The busiest threads of the idle time, for finding what keeps waking up.
  join -1 2 -2 2 -a 2 -e 0 -o 2.2,2.3,1.1,2.1 <(sort -k2,2 <<<"$th0") <(sort -k2,2 <<<"$th1") |
    awk '{ d = $4 - $3; if (d > 0) printf "%10.3f ms  %s %s\n", d / 1e6, $1, $2 }' |
    sort -rn >"$WORK/$label-$n.idle-threads"
  # Thread clocks (nanoseconds) of the whole tree and of the main thread.
  local idle_ms main_ms
  idle_ms=$(awk '{ s += $1 } END { printf "%.2f", s }' "$WORK/$label-$n.idle-threads")
  main_ms=$(awk -v m="$pid/$pid" '$3 == m { s += $1 } END { printf "%.2f", s }' \
    "$WORK/$label-$n.idle-threads")
  awk -v t0="$t0" -v t1="$t1" -v pss="$pss" -v procs="$procs" -v uss="$uss" -v others="$others" \
    -v idle_ms="$idle_ms" -v main_ms="$main_ms" '
    $1 == "mapped_ms" { m = $2 } $1 == "content_ms" { c = $2 } $1 == "painted_ms" { p = $2 }
    $1 == "look_ms" { look = $2 } $1 == "probe_cpu_ms" { probe = $2 }
    END { print m, c, p, t1 - t0, pss, look, procs, probe, uss, others, idle_ms, main_ms }' \
    "$out" >>"$WORK/$label.txt"
  if [[ ! -s $WORK/$label-$n.idle-threads ]]; then rm -f "$WORK/$label-$n.idle-threads"; fi
}

# The viewer area: found by the probe in a settled window of a first run
# (which also warms the caches), then read alone on every drawing.
calibrate() {
  local label=$1 name=$2
  shift 2
  local out=$WORK/$label-calibration.probe
  "$BUILD_DIR/startup_probe" --name "$name" --region auto --quiet "$PROBE_QUIET_MS" \
    --shot "$WORK/$label-calibration.ppm" -- "$@" >"$out" 2>"$WORK/$label-calibration.log" || true
  local pid
  pid=$(awk '$1 == "pid" { print $2 }' "$out")
  [[ -n $pid ]] && kill_tree "$pid"
  awk '$1 == "region" { print $2 } $1 == "window" { print $2 }' "$out"
}

ZANT=("$PROG/zanthelp")
echo "Calibrating the viewer areas (one unmeasured run each)..."
mapfile -t zinfo < <(calibrate zanthelp "ZANT Help" "${ZANT[@]}")
[[ ${#zinfo[@]} -eq 2 ]] || die "zanthelp: no settled main window (see $WORK/zanthelp-calibration.*)"
ZREGION=${zinfo[0]}
ZWINDOW=${zinfo[1]}
if [[ -n ${ZANT_BEFORE:-} ]]; then
  BEFORE=("$PROG_BEFORE/zanthelp")
  mapfile -t finfo < <(calibrate before "ZANT Help" "${BEFORE[@]}")
  [[ ${#finfo[@]} -eq 2 ]] || die "before: no settled main window (see $WORK/before-calibration.*)"
  FREGION=${finfo[0]}
fi
BARE=("$BUILD_DIR/bare_webengine" "$MAIN_PAGE" "${ZWINDOW%x*}" "${ZWINDOW#*x}" "$NEXT_PAGE_FILE")
mapfile -t binfo < <(calibrate bare "Bare WebEngine" "${BARE[@]}")
[[ ${#binfo[@]} -eq 2 ]] || die "bare_webengine: no settled window (see $WORK/bare-calibration.*)"
BREGION=${binfo[0]}
echo "  zanthelp window $ZWINDOW, viewer area $ZREGION; bare window $ZWINDOW, viewer $BREGION"

for i in $(seq "$RUNS"); do
  echo "Run $i of $RUNS..."
  run_one zanthelp "ZANT Help" "$ZREGION" "${ZANT[@]}"
  [[ -n ${ZANT_BEFORE:-} ]] && run_one before "ZANT Help" "$FREGION" "${BEFORE[@]}"
  run_one bare "Bare WebEngine" "$BREGION" "${BARE[@]}"
done

# --- Report -----------------------------------------------------------------

ticks=$(getconf CLK_TCK)
median() { # column of $WORK/<label>.txt
  awk -v c="$2" '{ print $c }' "$WORK/$1.txt" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "Runs: mapped, content, painted (ms); idle CPU over ${IDLE_S} s: ticks (s), thread"
echo "      clocks of the tree and of its main thread (ms); PSS, USS (MiB); processes in"
echo "      the tree; web engine processes of other programs meanwhile"
for label in zanthelp bare; do
  awk -v l="$label" -v t="$ticks" '{
    printf "  %-9s %7.1f %7.1f %7.1f   %5.2f %7.2f %7.2f   %6.1f %6.1f   %d   %d\n",
      l, $1, $2, $3, $4 / t, $11, $12, $5 / 1024, $9 / 1024, $7, $10 }' "$WORK/$label.txt"
done
# Memory is compared over the runs in which no other program ran the web
# engine: such programs share its library pages, which lowers both PSS and
# USS of the tree.
memory_runs=all
for label in zanthelp bare; do
  awk '$10 == 0' "$WORK/$label.txt" >"$WORK/$label-quiet.txt"
  [[ -s $WORK/$label-quiet.txt ]] || memory_runs=all-noisy
done
if awk '$10 > 0 { found = 1 } END { exit !found }' "$WORK"/zanthelp.txt "$WORK"/bare.txt; then
  if [[ $memory_runs == all ]]; then
    memory_runs=quiet
    echo "  note: other programs ran the web engine in some runs; memory figures below come"
    echo "  from the other runs only (shared library pages lower PSS and USS)"
  else
    echo "  warning: other programs ran the web engine meanwhile; they share its library"
    echo "  pages, so the memory figures below come out too low"
  fi
fi

mem=""
[[ $memory_runs == quiet ]] && mem=-quiet
zm=$(median zanthelp 1) zc=$(median zanthelp 2) zp=$(median zanthelp 3)
zi=$(median zanthelp 4) zs=$(median "zanthelp$mem" 5) zl=$(median zanthelp 6) zq=$(median zanthelp 8)
zu=$(median "zanthelp$mem" 9) zt=$(median zanthelp 11) zh=$(median zanthelp 12)
bm=$(median bare 1) bc=$(median bare 2) bp=$(median bare 3)
bi=$(median bare 4) bs=$(median "bare$mem" 5) bl=$(median bare 6) bq=$(median bare 8)
bu=$(median "bare$mem" 9) bt=$(median bare 11) bh=$(median bare 12)

echo
echo "Medians of $RUNS runs, $PAGES pages, start without building:"
awk -v zm="$zm" -v zc="$zc" -v zp="$zp" -v zi="$zi" -v zs="$zs" -v zu="$zu" -v zt="$zt" \
  -v zh="$zh" -v bm="$bm" -v bc="$bc" -v bp="$bp" -v bi="$bi" -v bs="$bs" -v bu="$bu" \
  -v bt="$bt" -v bh="$bh" \
  -v t="$ticks" -v idle="$IDLE_S" '
  function row(name, z, b, unit, target, fmt) {
    printf "  %-30s " fmt " %-4s " fmt " %-4s %6s   %s\n", name, z, unit, b, unit,
      (b > 0 ? sprintf("%.2fx", z / b) : "-"), target
  }
  BEGIN {
    printf "  %-30s %12s %12s %6s   %s\n", "", "zanthelp", "bare engine", "ratio", "target"
    row("window mapped", zm / 1000, bm / 1000, "s", "<= 0.20 s", "%7.3f")
    row("first content in viewer", zc / 1000, bc / 1000, "s", "", "%7.3f")
    row("first page painted", zp / 1000, bp / 1000, "s", "<= 0.75x bare", "%7.3f")
    row("idle CPU over " idle " s", zi / t, bi / t, "s", "0.00 s", "%7.2f")
    row("  the same by thread clocks", zt, bt, "ms", "", "%7.1f")
    row("  of which the main thread", zh, bh, "ms", "", "%7.1f")
    row("idle PSS of the process tree", zs / 1024, bs / 1024, "MiB", "<= 0.80x bare", "%7.1f")
    row("idle USS of the process tree", zu / 1024, bu / 1024, "MiB", "", "%7.1f")
  }'
lowest() { awk -v c="$2" 'NR == 1 || $c < m { m = $c } END { printf "%.3f", m / 1000 }' "$WORK/$1.txt"; }
next_page_rows
echo "  fastest run: mapped $(lowest zanthelp 1) s / $(lowest bare 1) s," \
  "painted $(lowest zanthelp 3) s / $(lowest bare 3) s (less touched by other load)"
((NOISY_STARTS == 0)) || echo "  warning: $NOISY_STARTS starts began while the machine was busy"
echo "  resolution: one X event plus one read of the viewer area (median look ${zl} ms / ${bl} ms);"
echo "  the probe's own CPU while watching a start: ${zq} ms / ${bq} ms (nothing is polled);"
echo "  idle CPU from /proc/<pid>/stat in ticks of $((1000 / ticks)) ms."
if compgen -G "$WORK/*.idle-threads" >/dev/null; then
  echo
  echo "Threads that ran while idle (first run with any):"
  for label in zanthelp bare; do
    f=$(compgen -G "$WORK/$label-*.idle-threads" | awk 'NR == 1' || true)
    [[ -n $f ]] && { echo "  $label:"; awk 'NR <= 8 { print "    " $0 }' "$f"; }
  done
fi
if [[ ${KEEP:-0} == 1 ]] && command -v convert >/dev/null; then
  for f in "$WORK"/*-calibration.ppm; do convert "$f" "${f%.ppm}.png" 2>/dev/null || true; done
fi

# --- Before and after, -rebuild memory ---------------------------------------

if [[ -n ${ZANT_BEFORE:-} ]]; then
  echo
  echo "Side by side, medians of $RUNS runs (ratio: to the bare engine window):"
  printf "  %-30s %10s %10s %10s\n" "" "zanthelp" "before" "bare"
  for row in "1 window mapped (s)" "3 first page painted (s)" "5 idle PSS (MiB)" "4 idle CPU (s)"; do
    col=${row%% *}
    name=${row#* }
    scale=1000
    [[ $col == 5 ]] && scale=1024
    [[ $col == 4 ]] && scale=$ticks
    z=$(median zanthelp "$col") f=$(median before "$col") b=$(median bare "$col")
    awk -v n="$name" -v z="$z" -v f="$f" -v b="$b" -v s="$scale" 'BEGIN {
      printf "  %-30s %10.3f %10.3f %10.3f   after/bare %.2fx, before/bare %.2fx, after/before %.2fx\n",
        n, z / s, f / s, b / s, (b > 0 ? z / b : 0), (b > 0 ? f / b : 0), (f > 0 ? z / f : 0) }'
  done
fi

# The peak memory of "-rebuild" without a display: PSS sampled every 20 ms
# from /proc/<pid>/smaps_rollup, and the peak resident set (VmHWM) as last
# read, for the build alone (the run pauses between stages; memory is what
# counts here, not time).
rebuild_memory() { # <label> <program>
  local label=$1 program=$2 i pid peak hwm pss h
  for i in $(seq "$REBUILDS"); do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -rebuild >/dev/null 2>&1 &
    pid=$!
    peak=0 hwm=0
    while kill -0 "$pid" 2>/dev/null; do
      pss=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
      h=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
      [[ -n $pss ]] && ((pss > peak)) && peak=$pss
      [[ -n $h ]] && ((h > hwm)) && hwm=$h
      sleep 0.02
    done
    wait "$pid" 2>/dev/null || true
    echo "$peak $hwm" >>"$WORK/rebuild-$label.txt"
  done
}
REBUILDS=${REBUILDS:-3}
# The median of sorted numbers, one a line.
middle() { awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
if ((REBUILDS > 0)); then
  rebuild_memory zanthelp "$PROG/zanthelp"
  [[ -n ${ZANT_BEFORE:-} ]] && rebuild_memory before "$PROG_BEFORE/zanthelp"
  echo
  echo "zanthelp -rebuild without a display, medians of $REBUILDS runs (target: peak PSS <= 40 MiB):"
  for label in zanthelp before; do
    [[ -s $WORK/rebuild-$label.txt ]] || continue
    local_pss=$(awk '{ print $1 }' "$WORK/rebuild-$label.txt" | sort -g | middle)
    local_rss=$(awk '{ print $2 }' "$WORK/rebuild-$label.txt" | sort -g | middle)
    awk -v l="$label" -v p="$local_pss" -v r="$local_rss" \
      'BEGIN { printf "  %-9s peak PSS %6.1f MiB   peak RSS %6.1f MiB\n", l, p / 1024, r / 1024 }'
  done
fi
