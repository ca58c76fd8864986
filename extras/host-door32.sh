#!/bin/sh
# A host that writes today's drop files: DOOR32.SYS, which also names the
# caller's connection (a descriptor the host keeps open for the editor), and
# MSGINF, the message's details, both in the node's work directory; then it
# starts the editor with SETUP 4. The operator's console is on our standard
# streams beside the caller.
#
#   host-door32.sh [-t] FD MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# FD is the caller's descriptor, 3 or above, open when this script runs. -t:
# a telnet socket (comm type 2); without it comm type 1, a serial line or a
# raw socket, used as it is.
#
# The caller and the message come from the environment:
#   USER_NUMBER  the caller's record number (default 1)
#   USER_NAME, USER_ALIAS, USER_LEVEL (default 10)
#   MSG_SUBJECT  the title; without it no MSGINF is written and the title is
#                the message file's name
#   MSG_TO (default All), MSG_AREA, MSG_PRIVATE (YES or NO, default NO)
#
# Settings: SETUP: [4] in a copy of DEFAULT.DEF as CONFIG/DOOR32.DEF (SETTINGS
# names another file). COMPORT and FOSSIL are not consulted: the drop file
# names the caller's line.
#
# Environment: DARIVIDI (the program, default darividi on the PATH).
set -u
comm=1
if [ "${1:-}" = "-t" ]; then shift; comm=2; fi
[ $# -ge 2 ] || { echo "usage: $0 [-t] FD MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
fd=$1
shift
unset DARIVIDI_FD DARIVIDI_TELNET
# Comm type, handle, baud rate, host, record number, real name, alias,
# security level, minutes left, emulation (1 ANSI), node.
printf '%s\r\n' "$comm" "$fd" 38400 "sample host" "${USER_NUMBER:-1}" "${USER_NAME:-}" \
  "${USER_ALIAS:-}" "${USER_LEVEL:-10}" 60 1 1 > DOOR32.SYS
if [ -n "${MSG_SUBJECT:-}" ]; then
  # From, to, subject, number replied to, area, private.
  printf '%s\r\n' "${USER_NAME:-}" "${MSG_TO:-All}" "$MSG_SUBJECT" 0 "${MSG_AREA:-}" \
    "${MSG_PRIVATE:-NO}" > MSGINF
else
  rm -f MSGINF
fi
exec "${DARIVIDI:-darividi}" "$1" "${2:-79}" "${3:-0}" "${4:-200}" "-SET:${SETTINGS:-DOOR32}"
