#!/usr/bin/env bash
# The figures every benchmark script prints; sourced by them.
#   median NUMBER...     the middle of the numbers (the upper one of the two middles)
#   ratio A B            A / B with two decimals, "-" when B is 0
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
