#!/bin/sh
# A caller on a serial line (a modem or a null-modem cable), with the
# operator's console on our standard streams beside it.
#
#   host-serial.sh NODEDIR MSGFILE DEVICE [MAXLINES]
#
# DEVICE is the caller's serial device, e.g. /dev/ttyS0 or /dev/ttyUSB0. The
# editor opens it (the node's account needs the right to, group dialout),
# takes raw mode but leaves speed, character size, parity and stop bits as
# the host set them, raises DTR and RTS, and puts the device's settings back
# when it ends. When the device watches its modem lines (CLOCAL off), a
# dropped carrier ends the run unsaved with exit code 1.
#
# Settings: COMPORT: [1] (any number above 0) and FOSSIL: [N]. Copy
# DEFAULT.DEF to CONFIG/SERIAL.DEF and change those two lines; SETTINGS names
# another file.
#
# Environment: DARIVIDI (the program) and SETTINGS (default SERIAL).
set -u
DARIVIDI=${DARIVIDI:-/usr/bin/darividi}
if [ $# -lt 3 ]; then
  echo "usage: $0 NODEDIR MSGFILE DEVICE [MAXLINES]" >&2
  exit 2
fi
cd "$1" || exit 1
DARIVIDI_PORT="$3" exec "$DARIVIDI" "$2" 79 0 "${4:-400}" "/SET:${SETTINGS:-SERIAL}"
