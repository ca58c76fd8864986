#!/bin/sh
# Several nodes sharing one home: every node runs the one installed editor in
# a work directory of its own, and all of them read the same configuration
# and share the callers' records, which the editor updates under a lock on
# USER.LCK. Each node's host runs this as its external editor, under the
# node's own account; every such account is in the group darividi.
#
#   host-nodes.sh NODE MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]
#
# The host of node NODE has written EDITOR.INF (SETUP: [2]) into
# $BBS_NODES/node<NODE>/, which this makes when it is missing. The drop file,
# QUOTES.TXT and the result file are per directory, so two nodes never share
# a work directory. A node may have settings of its own: CONFIG/NODE<NODE>.DEF
# is used when it exists, DEFAULT.DEF otherwise.
# Exit code: the editor's, 0 saved and 1 not saved.
#
# Environment: DARIVIDI (the program) and BBS_NODES (default /srv/bbs/nodes).
set -eu
[ $# -ge 2 ] || { echo "usage: $0 NODE MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]" >&2; exit 2; }
node=$1
shift
darividi=${DARIVIDI:-darividi}
work=${BBS_NODES:-/srv/bbs/nodes}/node$node
mkdir -p "$work"
cd "$work"
# The home, where CONFIG/ is, as the editor itself finds it.
home=$("$darividi" -V | sed -n 's/^Home directory: //p')
settings=DEFAULT
if [ -f "${home}CONFIG/NODE$node.DEF" ]; then settings=NODE$node; fi
exec "$darividi" "$1" "${2:-79}" "${3:-0}" "${4:-200}" "-SET:$settings"
