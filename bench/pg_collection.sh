#!/usr/bin/env bash
# Makes a help collection of the PostgreSQL 15 manual (Debian's
# postgresql-doc-15), about 1,170 pages, for the search benchmarks.
#
#   bench/pg_collection.sh [--keywords] <output folder>
#
#   e.g. bench/pg_collection.sh "/tmp/pg/ZANT Docs"
#
# The output folder must be missing or empty. The tree follows the manual's
# own contents: the book's page is the main page, its parts top folders, its
# chapters second-level folders, their sections the pages (see
# bench/pg_collection.py). --keywords adds keyword lines to every page, made
# from the manual's index.
#
# Environment:
#   PG_HTML   the manual's HTML folder (default
#             /usr/share/doc/postgresql-doc-15/html; the package is installed
#             when this default is missing)

set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DEFAULT_HTML=/usr/share/doc/postgresql-doc-15/html
PG_HTML=${PG_HTML:-$DEFAULT_HTML}

die() {
  echo "pg_collection: $*" >&2
  exit 1
}

[[ $# -ge 1 && ${!#} != --keywords ]] || die "usage: bench/pg_collection.sh [--keywords] <output folder>"

need_packages=()
command -v python3 >/dev/null || need_packages+=(python3)
[[ $PG_HTML != "$DEFAULT_HTML" || -f $PG_HTML/index.html ]] || need_packages+=(postgresql-doc-15)
if ((${#need_packages[@]})); then
  [[ $(id -u) -eq 0 ]] || die "missing packages: ${need_packages[*]} (install them as root)"
  echo "Installing ${need_packages[*]}..."
  apt-get install -y --no-install-recommends "${need_packages[@]}" >/dev/null
fi
# (Minimal images may tell dpkg to leave out /usr/share/doc: see the
# path-exclude lines in /etc/dpkg/dpkg.cfg.d.)
[[ -f $PG_HTML/index.html ]] || die "no index.html in $PG_HTML"

exec python3 "$HERE/pg_collection.py" "$PG_HTML" "$@"
