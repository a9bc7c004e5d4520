#!/usr/bin/env bash
# Debian's package checker must find nothing wrong with the .deb: any error or
# warning fails, and so does a checker that could not run. Informational tags
# are printed for the record.
set -euo pipefail
deb=$(echo "$1"/package/quadrillo_*.deb)
[ -f "$deb" ] || { echo "no .deb in $1/package" >&2; exit 1; }
status=0
report=$(lintian --fail-on error,warning --info --display-info "$deb" 2>&1) || status=$?
echo "$report"
if grep -E '^[EW]: ' <<<"$report" >&2 || [ $status -ne 0 ]; then
  echo "lintian failed (status $status) with the errors or warnings above" >&2
  exit 1
fi
echo "lintian passed"
