#!/usr/bin/env bash
# Walks one seed twice on the programs as built and compares the steps the
# two walks took: the same seed takes the same walk.
#
#   same_walk_twice.sh WALKER SEED STEPS
set -euo pipefail
walker="$1" seed="$2" steps="$3"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
# Started in the folder of its steps files, which the walk watches: the
# files it was asked to write are no finding.
cd "$folder"
for run in first second; do
  "$walker" --seed "$seed" --steps "$steps" --steps-file "$run" >"$folder/$run.out" 2>&1 || {
    cat "$folder/$run.out"
    echo "the $run walk of seed $seed found something (above)"
    exit 1
  }
  grep '^coverage:' "$folder/$run.out"
done
if ! diff "$folder/first" "$folder/second"; then
  echo "seed $seed took other steps the second time (< the first walk, > the second)"
  exit 1
fi
echo "seed $seed took the same $steps steps twice"
