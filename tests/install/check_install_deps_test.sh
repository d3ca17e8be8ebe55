#!/bin/bash
# scripts/check-install-deps on a build of its own that reads ncurses: against packages that leave
# libncurses-dev out it fails and names it; with libncurses-dev named it passes.
# Usage: check_install_deps_test.sh SOURCE_DIR
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! cmake -S "$source_dir/tests/install/unlisted_package" -B "$scratch/build" -G Ninja >"$scratch/log" 2>&1 ||
    ! cmake --build "$scratch/build" >>"$scratch/log" 2>&1; then
    cat "$scratch/log"
    exit 1
fi

failed=0
check() {
    "$source_dir/scripts/check-install-deps" --named "$1" "$scratch/build" >"$scratch/output" 2>&1
}

if check "g++ cmake"; then
    echo "the check passed a build that reads ncurses without libncurses-dev named:"
    cat "$scratch/output"
    failed=1
elif ! grep -q "package libncurses-dev is not installed by scripts/install-deps" "$scratch/output"; then
    echo "the check failed without naming libncurses-dev:"
    cat "$scratch/output"
    failed=1
elif grep -q "package libc6-dev\|package libstdc++" "$scratch/output"; then
    echo "the check named a package that g++ depends on:"
    cat "$scratch/output"
    failed=1
fi

if ! check "g++ cmake libncurses-dev"; then
    echo "the check failed with every package the build reads named:"
    cat "$scratch/output"
    failed=1
fi
exit $failed
