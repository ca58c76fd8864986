#!/bin/sh
# A telnet caller whose connection is on our standard input and output, for a
# host (or inetd, or socat) that hands over the socket it accepted, e.g.
#
#   socat TCP-LISTEN:2323,reuseaddr,fork EXEC:"host-stdio-telnet.sh MSG.TXT"
#
#   host-stdio-telnet.sh MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# The editor speaks the telnet protocol on the connection (DARIVIDI_TELNET=1):
# it asks for character mode with its own echo, answers the client's option
# requests and, with ROWS 0, takes the height of the caller's window from the
# client's size report. Enter arrives as one key whatever the client sends.
# The settings file must say COMPORT: [0] and LOCAL: [N], as DEFAULT.DEF does.
#
# Environment: DARIVIDI (the program) and SETTINGS (the settings file's name).
set -eu
[ $# -ge 1 ] || { echo "usage: $0 MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
DARIVIDI_TELNET=1 exec "${DARIVIDI:-darividi}" "$1" "${2:-79}" "${3:-0}" "${4:-200}" \
  "-SET:${SETTINGS:-DEFAULT}"
