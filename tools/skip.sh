# Sourced by the test scripts: skip_test says in one line why a test cannot
# run here and exits 77, which CTest counts as skipped. Under CI (CI set) the
# set-up has installed every tool the tests use, so a test that still lacks
# one fails instead: a skip there would hide a broken set-up.
skip_test() { # reason
  if [ -n "${CI:-}" ]; then
    echo "failed: $* (a skip is a failure under CI)"
    exit 1
  fi
  echo "skipped: $*"
  exit 77
}
