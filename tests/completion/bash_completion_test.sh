#!/bin/bash
# The bash completion as the install puts it in place: options for a word that begins with "-",
# file names for FILE. Usage: bash_completion_test.sh BUILD_DIR
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null || exit 1
installed=$scratch/prefix/share/bash-completion/completions/tallorandivex
if [[ ! -f $installed ]]; then
    echo "not installed: $installed"
    exit 1
fi
source "$installed"
if [[ $(complete -p tallorandivex) != *"-F _tallorandivex"* ]]; then
    echo "no completion for tallorandivex: $(complete -p tallorandivex 2>&1)"
    exit 1
fi

mkdir "$scratch/work" "$scratch/work/accounts"
cd "$scratch/work" || exit 1
touch -- march.kif 'may report.txt' -x.kif

# The completions of the last word of the line, sorted, one a line.
completions() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _tallorandivex
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

failed=0
expect() {
    local expected=$1
    shift
    local got
    got=$(completions "$@")
    if [[ $got != "$expected" ]]; then
        printf 'tallorandivex completion of: %s\nexpected:\n%s\ngot:\n%s\n\n' "$*" "$expected" "$got"
        failed=1
    fi
}

expect $'--\n--check\n--help\n--json\n--report\n--version\n-V\n-h' tallorandivex -
expect '--report' tallorandivex --r
expect '--check' tallorandivex --c
expect '--json' tallorandivex --check march.kif --j
expect $'march.kif\nmay report.txt' tallorandivex --check ma
expect $'march.kif\nmay report.txt' tallorandivex --check = ma
expect '--version' tallorandivex ma --v
expect $'march.kif\nmay report.txt' tallorandivex ma
expect $'march.kif\nmay report.txt' tallorandivex --report ma
expect $'march.kif\nmay report.txt' tallorandivex --report = ma
expect $'-x.kif\naccounts\nmarch.kif\nmay report.txt' tallorandivex --report =
expect 'accounts' tallorandivex ac
expect '-x.kif' tallorandivex -- -
exit $failed
