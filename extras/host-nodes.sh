#!/bin/sh
# Several nodes sharing one home: every node runs the one installed editor in
# a work directory of its own, and all of them read the same configuration and
# share the callers' records, which the editor updates under a lock on
# USER.LCK. Each node's host runs this as its external editor, under the
# node's own account; every such account is in the group darividi.
#
#   host-nodes.sh NODE MSGFILE [MAXLINES]
#
# The host of node NODE has written EDITOR.INF (SETUP: [2]) into
# $BBS_NODES/node<NODE>/, which this makes if it is missing. The drop file,
# QUOTES.TXT and the result file are per directory, so two nodes never share a
# work directory. A node may use settings of its own: CONFIG/NODE<NODE>.DEF is
# used when it exists.
# Exit code: the editor's, 0 saved and 1 not saved.
set -u
DARIVIDI=${DARIVIDI:-/usr/bin/darividi}
BBS_NODES=${BBS_NODES:-/srv/bbs/nodes}
if [ $# -lt 2 ]; then
  echo "usage: $0 NODE MSGFILE [MAXLINES]" >&2
  exit 2
fi
node=$1 msg=$2 lines=${3:-400}
# Files one node makes (a caller's record, a word list) must stay writable for
# the next node, which may run as another member of the group.
umask 002
work=$BBS_NODES/node$node
mkdir -p "$work" && cd "$work" || exit 1
# The home is where the editor finds CONFIG/; -V names it.
home=$("$DARIVIDI" -V | sed -n 's/^Home directory: //p')
settings=""
if [ -f "${home}CONFIG/NODE$node.DEF" ]; then settings=/SET:NODE$node; fi
exec "$DARIVIDI" "$msg" 79 0 "$lines" $settings
