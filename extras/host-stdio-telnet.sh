#!/bin/sh
# A telnet caller whose connection itself is on our standard input and output,
# for a host (or inetd, or socat without a pty) that hands over the socket it
# accepted, for example, in the node's work directory:
#
#   socat TCP-LISTEN:2323,reuseaddr EXEC:"host-stdio-telnet.sh MSG.TXT"
#
#   host-stdio-telnet.sh MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# DARIVIDI_TELNET=1: the editor speaks the telnet protocol on the connection.
# It asks for character mode with its own echo, answers the client's option
# requests, takes the height of the caller's window from the client's size
# report (ROWS 0, the default), and reads Enter as one key whatever the client
# sends for it. Settings: COMPORT: [0] and LOCAL: [N], as DEFAULT.DEF has them.
# Exit code: the editor's, 0 saved and 1 not saved (aborted, hung up).
#
# Environment: DARIVIDI (the program, default darividi on the PATH) and
# SETTINGS (the settings file's name in CONFIG/, default DEFAULT).
set -u
[ $# -ge 1 ] || { echo "usage: $0 MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
DARIVIDI_TELNET=1 exec "${DARIVIDI:-darividi}" "$1" "${2:-79}" "${3:-0}" "${4:-200}" \
  "-SET:${SETTINGS:-DEFAULT}"
