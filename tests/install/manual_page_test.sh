#!/bin/bash
# The manual page renders without a warning from groff or mandoc, and every .RS is closed by an
# .RE before the next section. Usage: manual_page_test.sh MANUAL_PAGE
set -u
page=$1
failed=0

warnings=$(LC_ALL=C.UTF-8 groff -ww -z -man -Tutf8 "$page" 2>&1)
if [[ -n $warnings ]]; then
    printf 'groff warns:\n%s\n' "$warnings"
    failed=1
fi
warnings=$(mandoc -T lint -W warning "$page" 2>&1)
if [[ -n $warnings ]]; then
    printf 'mandoc warns:\n%s\n' "$warnings"
    failed=1
fi

# groff and mandoc both close an open .RS silently at the next section.
unbalanced=$(awk '
    /^\.RS/ { depth++; if (depth == 1) opened = NR }
    /^\.RE/ { if (depth == 0) print "line " NR ": .RE without .RS"; else depth-- }
    /^\.S[HS]/ { if (depth > 0) print "line " opened ": .RS not closed before line " NR; depth = 0 }
    END { if (depth > 0) print "line " opened ": .RS not closed at the end" }' "$page")
if [[ -n $unbalanced ]]; then
    printf '%s\n' "$unbalanced"
    failed=1
fi
exit $failed
