#!/bin/sh
# A caller on a descriptor the host opened and left open for the editor (a
# connected socket or a terminal), with the operator's console on our standard
# streams beside it: one node of a multi-line board.
#
#   host-fd.sh [-t] FD MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# FD is the descriptor's number (3 or above), open in this script, e.g.
#   host-fd.sh -t 5 MSG.TXT 79 0 200   (the caller's socket on descriptor 5)
# -t: the connection speaks telnet (DARIVIDI_TELNET=1): the editor negotiates
# character mode and its own echo, and with ROWS 0 takes the caller's window
# height from the client. Without -t the bytes pass unchanged (a raw socket or
# a terminal). The descriptor's own settings are never changed; when the
# caller closes it the run ends unsaved with exit code 1.
#
# The settings file must say COMPORT: [1] (any number above 0) and
# FOSSIL: [Y]; copy DEFAULT.DEF to CONFIG/NODE.DEF, change those two lines and
# run with SETTINGS=NODE (the default here).
#
# Environment: DARIVIDI (the program) and SETTINGS (the settings file's name).
set -eu
telnet=""
if [ "${1:-}" = "-t" ]; then telnet=1; shift; fi
[ $# -ge 2 ] || { echo "usage: $0 [-t] FD MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
if [ -n "$telnet" ]; then export DARIVIDI_TELNET=1; else unset DARIVIDI_TELNET; fi
DARIVIDI_FD="$1" exec "${DARIVIDI:-darividi}" "$2" "${3:-79}" "${4:-0}" "${5:-200}" \
  "-SET:${SETTINGS:-NODE}"
