#!/bin/sh
# A caller whose terminal is already on our standard input and output: the
# usual way a BBS runs an external editor (the caller's pseudo-terminal, or
# the connection it accepted, is the editor's standard streams).
#
#   host-stdio.sh MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# The settings file must say COMPORT: [0] and LOCAL: [N] (the shipped
# DEFAULT.DEF does): the person at the standard streams is then the caller,
# without the operator's local features. ROWS 0 takes the terminal's height.
# Exit code: 0 saved, 1 not saved (the caller left, aborted or hung up).
#
# Environment: DARIVIDI (the program, default: darividi on the PATH) and
# SETTINGS (the settings file's name in CONFIG/, default DEFAULT).
set -eu
[ $# -ge 1 ] || { echo "usage: $0 MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
exec "${DARIVIDI:-darividi}" "$1" "${2:-79}" "${3:-0}" "${4:-200}" "-SET:${SETTINGS:-DEFAULT}"
