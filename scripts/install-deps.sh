#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only
# those that are missing, so that a second run costs nothing. Extras by name:
# "display" a virtual X server, "fuzz" clang with libFuzzer, "profile" perf.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev
  fonts-arphic-uming   # a Ming (Song) serif face that stands in for 宋体
  fonts-liberation     # Liberation Serif, with the metrics of Times New Roman
)
for extra in "$@"; do
  case "$extra" in
    display) packages+=(xvfb xauth) ;;                 # a virtual X server, for screenshots and benchmarks
    fuzz) packages+=(clang libclang-rt-14-dev) ;;      # libFuzzer and clang's sanitizers
    profile) packages+=(linux-perf) ;;
    *) echo "install-deps.sh: unknown extra $extra" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
