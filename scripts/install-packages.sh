#!/usr/bin/env bash
# Installs the Debian packages named on the command line, as root or through sudo. Called
# by the set-up scripts with only the packages that are missing; nothing to install, nothing
# done, so a machine that has everything needs neither root nor sudo.
set -euo pipefail
[ "$#" -gt 0 ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "$0: not root and no sudo to install: $*" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$@"
