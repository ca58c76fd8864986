#!/bin/sh
# A caller on a descriptor the host opened and left open for the editor (a
# connected socket or a terminal), with the operator's console on our standard
# streams beside it: one node of a multi-line board.
#
#   host-fd.sh [-t] FD MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# Run it in the node's work directory, where the drop file is. FD is the
# descriptor's number, 3 or above, open when this script runs (a host that
# keeps the caller's telnet socket on descriptor 5 runs "host-fd.sh -t 5
# MSG.TXT"). -t: the connection speaks telnet (DARIVIDI_TELNET=1): the editor
# negotiates character mode and its own echo and, with ROWS 0 (the default),
# takes the caller's window height from the client. Without -t the bytes pass
# unchanged (a raw socket or a terminal). The descriptor's own settings are
# never changed; when the caller closes it the run ends unsaved with exit
# code 1. A descriptor that is not open: "Fossil Driver failed initialization."
#
# Settings: COMPORT: [1] (any number above 0) and FOSSIL: [Y]. Copy
# DEFAULT.DEF to CONFIG/NODE.DEF and change those two lines; SETTINGS names
# another file.
#
# Environment: DARIVIDI (the program, default darividi on the PATH) and
# SETTINGS (default NODE).
set -u
if [ "${1:-}" = "-t" ]; then shift; export DARIVIDI_TELNET=1; else unset DARIVIDI_TELNET; fi
[ $# -ge 2 ] || { echo "usage: $0 [-t] FD MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
DARIVIDI_FD="$1" exec "${DARIVIDI:-darividi}" "$2" "${3:-79}" "${4:-0}" "${5:-200}" \
  "-SET:${SETTINGS:-NODE}"
