#!/usr/bin/env bash
# Installs the build into a staging folder for the prefix /usr (as the
# package is built), checks the layout and runs the installed program there.
# Usage: install_and_check.sh BUILD_DIR SHEET
set -euo pipefail

build=$1 sheet=$2
here=$(dirname "$0")
stage=$(mktemp -d)
trap 'chmod -R u+w "$stage"; rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
"$here/check_layout.sh" "$stage" /usr
"$here/installed_session.sh" "$stage" /usr "$sheet"
