#!/usr/bin/env bash
# Checks an installed layout: the program folder with its marker and its
# printing module, the links in bin, the score-sheet templates (each taken
# as a sheet), the launcher (desktop-file-validate), the icons at every size,
# the MIME type (read by update-mime-database), the AppStream file
# (appstreamcli validate and validate-tree --no-net, the file named for its
# component), the user guides, the manual pages and the copyright file.
# Usage: check_layout.sh ROOT PREFIX
#   ROOT: where the files lie (a DESTDIR or an extracted package);
#   PREFIX: the prefix they were installed for, such as /usr.
set -euo pipefail

root=$1 prefix=$2
for tool in desktop-file-validate appstreamcli update-mime-database identify man; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
p=$root$prefix
program=$p/lib/dazezed
share=$p/share
fail() { echo "layout: $*" >&2; exit 1; }

[[ -f $program/dazezed.installed ]] || fail "no installed marker beside the program"
for file in dazezed dazezed-sheet dazezed-sheet-desktop dazezed-clipboard-keeper; do
  [[ -f $program/$file && -x $program/$file ]] || fail "$file is missing from the program folder"
done
# Qt's print support comes with the printing module, not with the program.
[[ -f $program/dazezed-printing.so && ! -x $program/dazezed-printing.so ]] ||
  fail "the printing module is missing from the program folder or executable"
grep -q libQt6PrintSupport "$program/dazezed-printing.so" ||
  fail "the printing module does not link Qt's print support"
! grep -q libQt6PrintSupport "$program/dazezed" ||
  fail "the program links Qt's print support itself"
for command in dazezed dazezed-sheet; do
  [[ "$(readlink "$p/bin/$command")" == "../lib/dazezed/$command" ]] ||
    fail "bin/$command is not the relative link to the program folder"
done
printf '題\n点\n100\n40\n60\n' | "$p/bin/dazezed-sheet" evaluate - >/dev/null ||
  fail "dazezed-sheet does not run through its link"
# Through the link too, `result` reaches the desktop helper in the program
# folder, which finds no display here and says so.
(unset DISPLAY; "$p/bin/dazezed-sheet" result 2>&1 >/dev/null || true) | grep -q 'no X display' ||
  fail "dazezed-sheet result does not reach its desktop helper through the link"
for file in dazezed.HLP/index.html dazezed.HLP/context_4.html dazezed.html orbel.gif \
  software.gif mark.gif; do
  [[ -f $program/$file ]] || fail "$file is missing from the program folder"
done
for template in 成績表テンプレート.ods 成績表テンプレート.xlsx; do
  "$p/bin/dazezed-sheet" evaluate "$share/dazezed/templates/$template" >/dev/null ||
    fail "the template $template is missing or not taken as a sheet"
  [[ -f $program/templates/$template ]] ||
    fail "the program folder's templates/ does not lead to $template"
done
[[ ! -e $program/dazezed.NET ]] || fail "the support page is shipped under its hidden name"

launcher=$share/applications/dazezed.desktop
desktop-file-validate "$launcher" || fail "the launcher does not validate"
grep -qx 'Exec=dazezed %f' "$launcher" || fail "the launcher's Exec is not 'dazezed %f'"
grep -qx 'MimeType=application/x-dazezed-define;' "$launcher" || fail "the launcher has no MimeType"
grep -q '^Name\[ja\]=' "$launcher" || fail "the launcher has no Japanese name"
! grep -q '^NoDisplay=true' "$launcher" || fail "the launcher is hidden"

for size in 16 24 32 48 64 128 256; do
  for icon in apps/dazezed.png mimetypes/application-x-dazezed-define.png; do
    file=$share/icons/hicolor/${size}x${size}/$icon
    [[ "$(identify -format '%wx%h' "$file" 2>/dev/null)" == "${size}x${size}" ]] ||
      fail "icon $file is missing or not $size pixels"
  done
done

mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir "$mime/packages"
cp "$share/mime/packages/dazezed.xml" "$mime/packages/"
update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refuses the MIME type"
grep -q ':application/x-dazezed-define:\*\.nks$' "$mime/globs2" ||
  fail "the MIME type does not claim *.nks"

# The AppStream file is named for its component, and the whole tree (the
# file with the launcher it names) validates without a warning.
metainfo=$share/metainfo/example.dazezed.Dazezed.metainfo.xml
[[ "$(ls "$share/metainfo")" == "$(basename "$metainfo")" ]] ||
  fail "the AppStream files are: $(ls "$share/metainfo")"
grep -q '<id>example.dazezed.Dazezed</id>' "$metainfo" ||
  fail "the AppStream file's component id is not its name"
grep -q '<launchable type="desktop-id">dazezed.desktop</launchable>' "$metainfo" ||
  fail "the AppStream file does not launch dazezed.desktop"
appstreamcli validate --no-net "$metainfo" || fail "the AppStream file does not validate"
tree_report=$(appstreamcli validate-tree --no-net "$p" 2>&1) ||
  fail "the installed tree does not validate: $tree_report"
! grep -qE '^ *[EW]: ' <<<"$tree_report" || fail "the installed tree validates with: $tree_report"
grep -q '<summary xml:lang="ja">' "$metainfo" || fail "the AppStream file has no Japanese summary"

for page in dazezed dazezed-sheet; do
  file=$share/man/man1/$page.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) ||
    fail "man cannot show $file"
  [[ -z "$warnings" ]] || fail "man warns about $file: $warnings"
done
grep -q 'Permission is hereby granted' "$share/doc/dazezed/copyright" ||
  fail "the copyright file has no licence"
for book in $(grep -o '\.\./templates/[^"]*' "$program/dazezed.HLP/context_7.html"); do
  [[ -f $program/dazezed.HLP/$book ]] || fail "the help links $book, which is not installed"
done
for folder in "$share/doc/dazezed" "$program/dazezed.HLP/guide"; do
  for guide in user-guide.md user-guide.ja.md; do
    [[ -f $folder/$guide ]] || fail "$guide is missing from $folder"
    # Every picture a guide shows is installed beside it.
    for picture in $(grep -o 'images/[A-Za-z0-9._-]*\.png' "$folder/$guide"); do
      [[ -f $folder/$picture ]] || fail "$guide shows $picture, which is not in $folder"
    done
  done
done
echo "layout checked: $prefix"
