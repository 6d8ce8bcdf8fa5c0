#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"
cd "$folder"
mkdir -p text/en text/zh-Hans out

printf '%s\n' '// A remark.' '"win" = "%s coins in %d spins";' >text/en/slot.strings
echo '"buy" = "50% more";' >text/en/shop.strings
translate() { printf '%s\n' '"buy" = "多50%";' "$@" >text/zh-Hans/all.strings; }

translate '"win" = "%s金币，%d次";'
"$tool" text out
printf '%s\n' '"buy" = "50% more";' '"win" = "%s coins in %d spins";' | diff - out/Localized-en.strings
diff text/zh-Hans/all.strings out/Localized-zh-Hans.strings

translate
refuses 'slot.strings:2: the key is missing in zh-Hans' text out
translate '"win" = "%s %d";' '"extra" = "多";'
refuses 'all.strings:3: the key is missing in en' text out
translate '"win" = "%d次，%s金币";'
refuses 'the placeholders differ' text out
translate '"buy" = "买";'
refuses 'already given' text out
translate '"win" = "%s\n%d";'
refuses 'no quote or backslash' text out
