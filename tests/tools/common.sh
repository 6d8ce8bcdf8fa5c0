# Gives a test its tool, a folder of its own, and a way to expect a refusal.
set -euo pipefail
tool=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

refuses() { # message, arguments...
  if "$tool" "${@:2}" 2>"$folder/errors"; then
    echo "accepted what should fail with: $1" >&2
    exit 1
  fi
  grep -F "$1" "$folder/errors"
}
