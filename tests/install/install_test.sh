#!/bin/bash
# `make install`'s step into a scratch root (DESTDIR): the program, the manual page and the bash
# completion land under /usr/local where PATH, man and bash-completion look for them.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
failed=0
fail() {
    printf '%s\n' "$@"
    failed=1
}

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[[ $prefix == /usr/local ]] || fail "the build installs into $prefix, not /usr/local"
if ! DESTDIR=$root cmake --install "$build" --strip >"$scratch/log" 2>&1; then
    cat "$scratch/log"
    exit 1
fi

program=$root/usr/local/bin/tallorandivex
if [[ ! -x $program ]]; then
    fail "no program at $program"
elif ! version=$("$program" --version) || [[ $version != tallorandivex* ]]; then
    fail "the installed program does not answer --version: $version"
fi

# man looks in /usr/local/share/man; given the scratch copy of that directory it finds the page.
manpath -g | tr ':' '\n' | grep -qx /usr/local/share/man || fail "man does not look in /usr/local/share/man"
page=$(man -M "$root/usr/local/share/man" -w tallorandivex 2>&1)
if [[ $page != "$root/usr/local/share/man/man1/tallorandivex.1.gz" ]]; then
    fail "man does not find the installed page: $page"
elif ! MANWIDTH=80 man -P cat -l "$page" 2>/dev/null | grep -q "reconcile a checking account"; then
    fail "the installed page does not render"
fi

# bash-completion loads a command's completion from the data directories, /usr/local/share first.
(
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion
    [[ $(declare -f __load_completion) == *'XDG_DATA_DIRS:-/usr/local/share:/usr/share'* ]] ||
        echo "bash-completion does not look in /usr/local/share"
    XDG_DATA_DIRS=$root/usr/local/share
    __load_completion tallorandivex
    [[ $(complete -p tallorandivex 2>&1) == *"-F _tallorandivex"* ]] ||
        echo "bash-completion does not load the installed completion: $(complete -p tallorandivex 2>&1)"
) >"$scratch/completion" 2>&1
[[ -s $scratch/completion ]] && fail "$(cat "$scratch/completion")"
exit $failed
