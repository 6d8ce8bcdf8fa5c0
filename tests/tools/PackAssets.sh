#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"
cd "$folder"
mkdir -p art/hd text
printf 'picture%.0s' {1..50} >art/hd/a.png
printf 'words%.0s' {1..50} >text/a.strings

"$tool" first.zip art text
touch -d '2001-02-03' art/hd/a.png
"$tool" second.zip text art
cmp first.zip second.zip

mkdir unpacked
(cd unpacked && cmake -E tar xf ../first.zip)
cmp art/hd/a.png unpacked/assets/hd/a.png
cmp text/a.strings unpacked/assets/a.strings
# A picture is stored as it is.
grep -qF "$(cat art/hd/a.png)" first.zip

cp -r art/hd text/
refuses 'is also made as' first.zip art text
cmp first.zip second.zip
