#!/bin/sh
# A caller whose terminal is already on our standard input and output: the
# usual way a BBS runs an external editor (the caller's pseudo-terminal, from
# the telnet server or the host, is the editor's standard streams).
#
#   host-stdio.sh MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# Run it in the node's work directory, where the drop file is. Settings:
# COMPORT: [0] and LOCAL: [N], as the shipped DEFAULT.DEF has them: the person
# at the standard streams is then the caller, without the operator's local
# features. ROWS 0 (the default) is the terminal's own height.
# Exit code: the editor's, 0 saved and 1 not saved (aborted, hung up).
#
# Environment: DARIVIDI (the program, default darividi on the PATH) and
# SETTINGS (the settings file's name in CONFIG/, default DEFAULT).
set -u
[ $# -ge 1 ] || { echo "usage: $0 MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
exec "${DARIVIDI:-darividi}" "$1" "${2:-79}" "${3:-0}" "${4:-200}" "-SET:${SETTINGS:-DEFAULT}"
