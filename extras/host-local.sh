#!/bin/sh
# A local logon: someone at the board's own console (the sysop, or a caller
# let in at the keyboard) writes a message. The host has written CHAIN.TXT
# into the current directory, the node's, with line 15 "1": the logon is
# local. The editor runs on the console, our standard streams, and with
# LOCAL: [Y] counts the person at the keyboard as the operator: user 1,
# security level 255, the operator's macros, shell and chat keys.
#
#   host-local.sh MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# The settings file must say SETUP: [1], LOCAL: [Y] and COMPORT: [0]. The
# shipped CONFIG/LOCAL.DEF (SETTINGS=LOCAL, the default here) says all of
# that but SETUP: [2] (it reads EDITOR.INF): change that line to SETUP: [1].
# Exit code: the editor's, 0 saved and 1 not saved; the script also says which.
#
# Environment: DARIVIDI (the program) and SETTINGS (the settings file's name).
set -u
[ $# -ge 1 ] || { echo "usage: $0 MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
"${DARIVIDI:-darividi}" "$1" "${2:-79}" "${3:-0}" "${4:-200}" "-SET:${SETTINGS:-LOCAL}"
code=$?
# What the host does next: post the message on 0, drop it on 1. Exit code 0
# without a message file is an existing message emptied and saved.
case $code in
  0) if [ -f "$1" ]; then echo "saved: $1"; else echo "no message"; fi ;;
  1) echo "not saved" ;;
esac
exit $code
