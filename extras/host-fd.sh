#!/bin/sh
# A caller on a descriptor the host opened and left open for the editor (a
# connected socket or a terminal), with the operator's console on our standard
# streams beside it: one node of a multi-line board.
#
#   host-fd.sh [-t] NODEDIR MSGFILE FD [MAXLINES]
#
# FD is the descriptor's number, 3 or above, open when this script runs (for
# example a host that keeps the caller's socket on descriptor 5 runs
# "host-fd.sh -t /srv/node1 MSG.TXT 5"). -t: the connection speaks telnet
# (DARIVIDI_TELNET=1): the editor negotiates character mode and its own echo
# and takes the caller's window height from the client. Without -t the bytes
# pass unchanged (a raw socket or a terminal). The descriptor's own settings
# are never changed; when the caller closes it the run ends unsaved with exit
# code 1. A descriptor that is not open: "Fossil Driver failed initialization."
#
# Settings: COMPORT: [1] (any number above 0) and FOSSIL: [Y]. Copy
# DEFAULT.DEF to CONFIG/NODE.DEF and change those two lines; SETTINGS names
# another file.
#
# Environment: DARIVIDI (the program) and SETTINGS (default NODE).
set -u
DARIVIDI=${DARIVIDI:-/usr/bin/darividi}
telnet=""
if [ "${1:-}" = "-t" ]; then telnet=1; shift; fi
if [ $# -lt 3 ]; then
  echo "usage: $0 [-t] NODEDIR MSGFILE FD [MAXLINES]" >&2
  exit 2
fi
cd "$1" || exit 1
if [ -n "$telnet" ]; then export DARIVIDI_TELNET=1; else unset DARIVIDI_TELNET; fi
DARIVIDI_FD="$3" exec "$DARIVIDI" "$2" 79 0 "${4:-400}" "/SET:${SETTINGS:-NODE}"
