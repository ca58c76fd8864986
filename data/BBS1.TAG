 * Sent from Example Board - telnet://bbs.example.org
