#!/usr/bin/env bash
# Checks the C++ lines a change touches against .clang-format: the lines changed since the
# merge base with main (or origin/main; without either, since the last commit), including
# those not yet committed. Prints the reformatting asked for and fails when there is one;
# `git diff -U0 BASE -- '*.cpp' '*.h' | clang-format-diff -p1 -i` makes it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh

base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null ||
  git rev-parse --verify -q HEAD~1 || true)
if [ -z "$base" ]; then
  echo "format: no earlier commit to compare with"
  exit 0
fi
changes=$(git diff -U0 --no-color "$base" -- '*.cpp' '*.h' | clang-format-diff -p1)
if [ -n "$changes" ]; then
  echo "$changes"
  echo "$0: these changed lines are not formatted as .clang-format has it" >&2
  exit 1
fi
echo "format: the changed lines since $(git rev-parse --short "$base") follow .clang-format"
