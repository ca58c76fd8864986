#!/bin/sh
# A caller who comes in over SSH: sshd gives the session a pseudo-terminal
# and runs this as the account's forced command (or login shell), so the
# caller's terminal is our standard input and output, as with host-stdio.sh.
#
#   host-ssh.sh [MESSAGE-FILE [WIDTH [ROWS [MAX-LINES]]]]
#
# In /etc/ssh/sshd_config, for the account callers log in with:
#
#   Match User bbs
#       ForceCommand /usr/share/doc/darividi/examples/host-ssh.sh
#       PermitTTY yes
#       DisableForwarding yes
#
# It runs the editor in NODEDIR (default: the current directory, which for a
# forced command is the account's home) on MESSAGE-FILE (default MSG.TXT).
# Settings: COMPORT: [0] and LOCAL: [N], as the shipped DEFAULT.DEF has them.
# ROWS 0 (the default) is the height of the caller's window, and follows it
# when the caller resizes the window (the SSH client reports it).
#
# Character set: the locale of an SSH session says little about the caller's
# terminal. sshd passes the client's LANG and LC_* only where both sides allow
# it (SendEnv, AcceptEnv), and a CP437 terminal program may well send a UTF-8
# LANG. So the script sets nothing: with DARIVIDI_CHARSET unset (auto) the
# editor asks the caller's terminal itself before its first screen, and UTF-8
# and CP437 callers on the same account each get their own. Set
# DARIVIDI_CHARSET=utf8 or cp437 only to fix it for every caller.
#
# A session without a terminal (ssh without -t, or with a command of its own
# and no -t) is refused: the caller's keys would arrive a line at a time.
#
# Exit code: the editor's, 0 saved and 1 not saved (aborted, hung up); 1 for
# a session without a terminal.
#
# Environment: DARIVIDI (the program, default darividi on the PATH), SETTINGS
# (the settings file's name in CONFIG/, default DEFAULT) and NODEDIR.
set -u
if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "This needs a terminal: connect with ssh -t." >&2
  exit 1
fi
cd "${NODEDIR:-.}" || exit 1
exec "${DARIVIDI:-darividi}" "${1:-MSG.TXT}" "${2:-79}" "${3:-0}" "${4:-200}" "-SET:${SETTINGS:-DEFAULT}"
