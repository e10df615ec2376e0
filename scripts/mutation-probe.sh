#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Mutation probe: does every rule of the framework have a test that notices when it breaks?
#
# Each entry of the list (tests/mutations.txt) names a rule, an exact snippet of the framework's
# code and what to put in its place. The snippet is looked for in every file under vcl/ (code
# moves between files; no path is fixed): found exactly once, it is replaced in a scratch copy of
# the tree, the copy is built (one build folder, reused) and the unit and window tests run; at
# least one must fail ("caught"). A snippet found nowhere or more than once is "not applied", a
# mutant that does not build is "not built"; neither counts as caught. The copy is restored
# before the next entry. The working tree is never touched.
#
#   scripts/mutation-probe.sh [--e2e] [--only NAME-REGEX] [--list FILE] [--work DIR]
#
# --e2e also runs the end-to-end tests. Exit status: 0 when every applied mutation is caught,
# 1 when one is not (or does not build), 2 when the unmutated tree does not pass.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
list="$root/tests/mutations.txt"
work="${TMPDIR:-/tmp}/pritchi-mutation-probe-$(id -u)"
only=""
tests='^(unit|windows)\.'
jobs="${JOBS:-4}"
while [ $# -gt 0 ]; do
  case "$1" in
    --e2e) tests='^(unit|windows|e2e)\.' ;;
    --only) only="$2"; shift ;;
    --list) list="$2"; shift ;;
    --work) work="$2"; shift ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
list=$(realpath "$list")

src="$work/src"
build="$work/build"
log="$work/log"
mkdir -p "$src" "$build" "$log"

# The tree as it stands (its files and the new ones git does not ignore, uncommitted changes
# included), without build folders or history. Times are kept, so a second run rebuilds only what
# changed.
(cd "$root" && git ls-files -co --exclude-standard -z) | python3 -c '
import os, shutil, sys
root, src = sys.argv[1], sys.argv[2]
want = {f for f in sys.stdin.buffer.read().decode().split("\0") if f and os.path.isfile(os.path.join(root, f))}
for top, _, files in os.walk(src):
    for f in files:
        rel = os.path.relpath(os.path.join(top, f), src)
        if rel not in want:
            os.remove(os.path.join(top, f))
for rel in want:
    a, b = os.path.join(root, rel), os.path.join(src, rel)
    sa = os.stat(a)
    if os.path.exists(b):
        sb = os.stat(b)
        if sb.st_size == sa.st_size and int(sb.st_mtime) == int(sa.st_mtime):
            continue
    os.makedirs(os.path.dirname(b), exist_ok=True)
    shutil.copy2(a, b)
' "$root" "$src"

# Warnings are not faults here: a mutant may leave a variable unused.
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPRITCHI_WERROR=OFF -DPRITCHI_BENCHMARKS=OFF \
  >"$log/configure.txt" 2>&1 || { echo "configure failed: $log/configure.txt" >&2; exit 2; }

run_build() { cmake --build "$build" -j "$jobs" >"$1" 2>&1; }
run_tests() {
  # A caught mutant needs one failing test: stop at the first.
  ctest --test-dir "$build" -j 3 -R "$tests" --stop-on-failure --output-on-failure >"$1" 2>&1
}

echo "building the unmutated tree in $build"
if ! run_build "$log/baseline-build.txt"; then
  echo "the unmutated tree does not build: $log/baseline-build.txt" >&2
  exit 2
fi
if ! run_tests "$log/baseline-tests.txt"; then
  echo "the unmutated tree does not pass: $log/baseline-tests.txt" >&2
  exit 2
fi

# Entries of the list, one file per part: name, snippet, replacement.
entries="$work/entries"
rm -rf "$entries"
mkdir -p "$entries"
python3 - "$list" "$entries" <<'EOF'
import os, sys
lines = open(sys.argv[1], encoding='utf-8').read().split('\n')
out, n, cur = sys.argv[2], 0, None
def flush():
    global n
    if cur is None:
        return
    if not cur['old']:
        sys.exit('entry %s has no snippet' % cur['name'])
    n += 1
    d = os.path.join(out, '%03d' % n)
    os.mkdir(d)
    for key in ('name', 'old', 'new'):
        value = cur[key] if key == 'name' else '\n'.join(cur[key])
        open(os.path.join(d, key), 'w', encoding='utf-8').write(value)
for line in lines:
    if line.startswith('@ '):
        flush()
        cur = {'name': line[2:].strip(), 'old': [], 'new': []}
    elif line.startswith('- ') or line == '-':
        cur['old'].append(line[2:])
    elif line.startswith('+ ') or line == '+':
        cur['new'].append(line[2:])
    elif line.strip() and not line.startswith('#'):
        sys.exit('unreadable line in the list: ' + line)
flush()
EOF

# Applies one entry to the copy: prints the file it changed, or why it did not.
apply_entry() {
  python3 - "$src" "$1" <<'EOF'
import os, sys
src, entry = sys.argv[1], sys.argv[2]
old = open(os.path.join(entry, 'old'), encoding='utf-8').read()
new = open(os.path.join(entry, 'new'), encoding='utf-8').read()
hits = []
for top, _, files in os.walk(os.path.join(src, 'vcl')):
    for f in sorted(files):
        path = os.path.join(top, f)
        try:
            text = open(path, encoding='utf-8').read()
        except UnicodeDecodeError:
            continue
        if text.count(old):
            hits.append((path, text.count(old)))
total = sum(c for _, c in hits)
if total != 1:
    print('snippet found %d times' % total)
    sys.exit(1)
path = hits[0][0]
text = open(path, encoding='utf-8').read()
os.rename(path, path + '.unmutated')
open(path, 'w', encoding='utf-8').write(text.replace(old, new))
print(os.path.relpath(path, src))
EOF
}

restore() {
  local file="$src/$1"
  mv -f "$file.unmutated" "$file"
  touch "$file"  # newer than the mutant's objects: the next build compiles it again
}

results="$work/results.txt"
: >"$results"
trap '[ -n "${changed:-}" ] && [ -e "$src/$changed.unmutated" ] && restore "$changed"' EXIT
missed=0
for entry in "$entries"/*; do
  name=$(cat "$entry/name")
  if [ -n "$only" ] && ! [[ "$name" =~ $only ]]; then
    continue
  fi
  slug=$(echo "$name" | tr -c 'A-Za-z0-9_.-' '_')
  changed=""
  if ! where=$(apply_entry "$entry"); then
    printf '%-44s %s\n' "$name" "not applied ($where)" | tee -a "$results"
    continue
  fi
  changed="$where"
  started=$SECONDS
  if ! run_build "$log/$slug-build.txt"; then
    verdict="not built"
    missed=1
  elif run_tests "$log/$slug-tests.txt"; then
    verdict="NOT CAUGHT"
    missed=1
  else
    failed=$(grep -E '^[[:space:]]*[0-9]+ - ' "$log/$slug-tests.txt" | sed -E 's/^[[:space:]]*[0-9]+ - ([^ ]+).*/\1/' | paste -sd, -)
    verdict="caught (${failed:-a test})"
  fi
  restore "$changed"
  changed=""
  printf '%-44s %s  [%s, %ds]\n' "$name" "$verdict" "$where" $((SECONDS - started)) | tee -a "$results"
done

# Leave the copy's build at the unmutated tree.
run_build "$log/final-build.txt" || true

echo
echo "mutation                                     result"
cat "$results"
caught=$(grep -c ' caught (' "$results" || true)
uncaught=$(grep -c ' NOT CAUGHT' "$results" || true)
skipped=$(grep -c ' not applied' "$results" || true)
unbuilt=$(grep -c ' not built' "$results" || true)
echo "caught $caught, not caught $uncaught, not applied $skipped, not built $unbuilt (logs: $log)"
exit $missed
