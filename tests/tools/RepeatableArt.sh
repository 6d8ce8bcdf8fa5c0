#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

"$tool" --out "$folder/first"
"$tool" --out "$folder/second"
test -s "$folder/first/ui/fish/fish21.plist"
diff -r "$folder/first" "$folder/second"
