#!/bin/sh
# A caller on a serial line (a modem or a null-modem cable), with the
# operator's console on our standard streams beside it.
#
#   host-serial.sh DEVICE MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# DEVICE is the caller's serial device, e.g. /dev/ttyS0 or /dev/ttyUSB0; the
# editor opens it, takes raw mode (speed, character size, parity and stop
# bits stay as the host set them), raises DTR and RTS, and puts the settings
# back when it ends. Without DARIVIDI_PORT the editor would open
# /dev/ttyS<COMPORT - 1>. When the device watches its modem lines (CLOCAL
# off), a dropped carrier ends the run unsaved with exit code 1.
#
# The settings file must say COMPORT: [1] (any number above 0) and
# FOSSIL: [N]; copy DEFAULT.DEF to CONFIG/SERIAL.DEF, change those two lines
# and run with SETTINGS=SERIAL (the default here).
#
# Environment: DARIVIDI (the program) and SETTINGS (the settings file's name).
set -eu
[ $# -ge 2 ] || { echo "usage: $0 DEVICE MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
DARIVIDI_PORT="$1" exec "${DARIVIDI:-darividi}" "$2" "${3:-79}" "${4:-0}" "${5:-200}" \
  "-SET:${SETTINGS:-SERIAL}"
