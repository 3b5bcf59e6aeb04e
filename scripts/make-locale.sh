#!/usr/bin/env bash
# Compiles the comma-decimal locale de_DE.UTF-8 into OUTDIR, so the tests that prove numbers
# ignore the process locale run with LOCPATH=OUTDIR (CTest sets it) instead of skipping. Needs
# localedef and the locale sources of Debian's "locales" package (scripts/setup.sh installs it);
# without them it says so and the tests skip, the build goes on.
#   scripts/make-locale.sh OUTDIR
set -uo pipefail
out="${1:?usage: $0 OUTDIR}"
mkdir -p "$out"
if [ -f "$out/de_DE.UTF-8/LC_NUMERIC" ]; then
  touch "$out/stamp"
  exit 0
fi
if ! command -v localedef >/dev/null 2>&1 || [ ! -f /usr/share/i18n/locales/de_DE ]; then
  echo "make-locale: no localedef or locale sources (apt-get install locales); locale tests will skip"
  touch "$out/stamp"
  exit 0
fi
# localedef warns (and may exit 1) about things that do not matter here; the files are the test.
localedef -i de_DE -f UTF-8 "$out/de_DE.UTF-8" >/dev/null 2>&1
if [ ! -f "$out/de_DE.UTF-8/LC_NUMERIC" ]; then
  echo "make-locale: localedef made no de_DE.UTF-8; locale tests will skip"
fi
touch "$out/stamp"
exit 0
