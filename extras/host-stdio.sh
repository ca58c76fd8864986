#!/bin/sh
# A caller whose terminal is already on our standard input and output: the
# usual way a BBS runs an external editor (the caller's pseudo-terminal, from
# the telnet server or the host, is the editor's standard streams).
#
#   host-stdio.sh NODEDIR MSGFILE [MAXLINES]
#
# Settings: COMPORT: [0] and LOCAL: [N], as the shipped DEFAULT.DEF has them:
# the person at the standard streams is then the caller, without the
# operator's local features. The height is the terminal's own (ROWS 0).
# Exit code: the editor's, 0 saved and 1 not saved (aborted, hung up).
#
# Environment: DARIVIDI (the program, default /usr/bin/darividi) and SETTINGS
# (the settings file's name in CONFIG/, default DEFAULT).
set -u
DARIVIDI=${DARIVIDI:-/usr/bin/darividi}
if [ $# -lt 2 ]; then
  echo "usage: $0 NODEDIR MSGFILE [MAXLINES]" >&2
  exit 2
fi
cd "$1" || exit 1
exec "$DARIVIDI" "$2" 79 0 "${3:-400}" "/SET:${SETTINGS:-DEFAULT}"
