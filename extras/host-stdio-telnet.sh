#!/bin/sh
# A telnet caller whose connection itself is on our standard input and output,
# for a host (or inetd, or socat without a pty) that hands over the socket it
# accepted, for example
#
#   socat TCP-LISTEN:2323,reuseaddr,fork EXEC:"host-stdio-telnet.sh /srv/node1 MSG.TXT"
#
#   host-stdio-telnet.sh NODEDIR MSGFILE [MAXLINES]
#
# DARIVIDI_TELNET=1: the editor speaks the telnet protocol on the connection.
# It asks for character mode with its own echo, answers the client's option
# requests, takes the height of the caller's window from the client's size
# report, and reads Enter as one key whatever the client sends for it.
# Settings: COMPORT: [0] and LOCAL: [N], as DEFAULT.DEF has them.
#
# Environment: DARIVIDI (the program) and SETTINGS (the settings file's name).
set -u
DARIVIDI=${DARIVIDI:-/usr/bin/darividi}
if [ $# -lt 2 ]; then
  echo "usage: $0 NODEDIR MSGFILE [MAXLINES]" >&2
  exit 2
fi
cd "$1" || exit 1
DARIVIDI_TELNET=1 exec "$DARIVIDI" "$2" 79 0 "${3:-400}" "/SET:${SETTINGS:-DEFAULT}"
