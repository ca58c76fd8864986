#!/bin/sh
# A local logon: someone at the board's own console writes a message. The host
# has written CHAIN.TXT into the node's work directory with line 15 "1" (the
# logon is local); the editor runs on the console, its standard streams, and
# with LOCAL: [Y] counts the person at the keyboard as the operator (user 1,
# security level 255, the operator's macros, shell and chat keys).
#
#   host-local.sh NODEDIR MSGFILE [MAXLINES]
#
# Settings: CONFIG/LOCAL.DEF, a copy of DEFAULT.DEF with
#   SETUP: [1]    LOCAL: [Y]    COMPORT: [0]
# Exit code: the editor's, 0 saved and 1 not saved.
set -u
DARIVIDI=${DARIVIDI:-/usr/bin/darividi}
if [ $# -lt 2 ]; then
  echo "usage: $0 NODEDIR MSGFILE [MAXLINES]" >&2
  exit 2
fi
cd "$1" || exit 1
# Width 79, the console's own height, and the line limit (LINES may raise it).
"$DARIVIDI" "$2" 79 0 "${3:-400}" /SET:LOCAL
code=$?
# What the host does next: post the message on 0, drop it on 1. Exit code 0
# without a message file is an existing message emptied and saved, or a run
# that ended before editing (a missing CHAIN.TXT says so on the screen).
case $code in
  0) if [ -f "$2" ]; then echo "saved: $2"; else echo "no message"; fi ;;
  1) echo "not saved" ;;
esac
exit $code
