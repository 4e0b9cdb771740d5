#!/usr/bin/env bash
# The real program as a screen reader sees it through AT-SPI, on the test's
# own session bus (the accessibility bus and its registry are started on it
# on demand, and end with it): every control named, every enabled button pressable, the
# lamp's state said; the close button pressed through AT-SPI ends the program.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
install_copy
# Qt speaks AT-SPI only where it is asked for; a desktop would ask through
# its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_app
timeout 90 /usr/bin/python3 "$(dirname "$0")/atspi_check.py" 60 || fail "the AT-SPI check failed"
expect_exit_0
echo "e2e_accessibility: passed"
