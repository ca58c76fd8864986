#!/bin/sh
# A caller on a serial line (a modem or a null-modem cable), with the
# operator's console on our standard streams beside it.
#
#   host-serial.sh DEVICE MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# Run it in the node's work directory, where the drop file is. DEVICE is the
# caller's serial device, e.g. /dev/ttyS0 or /dev/ttyUSB0. The editor opens it
# (the node's account needs the right to, group dialout), takes raw mode but
# leaves speed, character size, parity and stop bits as the host set them,
# raises DTR and RTS, and puts the device's settings back when it ends. When
# the device watches its modem lines (CLOCAL off), a dropped carrier ends the
# run unsaved with exit code 1; so does a device that cannot be opened.
#
# Settings: COMPORT: [1] (any number above 0) and FOSSIL: [N]. Copy
# DEFAULT.DEF to CONFIG/SERIAL.DEF and change those two lines; SETTINGS names
# another file.
#
# Environment: DARIVIDI (the program, default darividi on the PATH) and
# SETTINGS (default SERIAL).
set -u
[ $# -ge 2 ] || { echo "usage: $0 DEVICE MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
DARIVIDI_PORT="$1" exec "${DARIVIDI:-darividi}" "$2" "${3:-79}" "${4:-0}" "${5:-200}" \
  "-SET:${SETTINGS:-SERIAL}"
