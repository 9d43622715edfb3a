#!/usr/bin/env bash
# Installs the Debian packages the suite builds and tests with, when missing;
# further package names given as arguments are installed too. Another install
# running at the same time holds the package manager's locks: this one waits for
# them (up to SUITE_APT_WAIT seconds, 600 by default) instead of failing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libsuitesparse-dev libopenblas-serial-dev
  libjpeg62-turbo-dev libfontconfig-dev fonts-dejavu-core
  # The fonts desktops have beside DejaVu: the window walkers run again under
  # font sets taken from these (tests/support/fonts).
  fonts-liberation2 fonts-urw-base35
  unrtf desktop-file-utils
  # setfacl: the installer's tests give folders access-control entries.
  acl
)
packages+=("$@")  # extra packages a script needs (the fuzz build: clang)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
wait_s=${SUITE_APT_WAIT:-600}
apt=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$wait_s")

# apt-get waits for the dpkg lock by the option above; the lock of the package
# lists (taken by 'update') has no such option, so a busy lists lock is retried.
deadline=$((SECONDS + wait_s))
until out=$("${apt[@]}" update -qq 2>&1); do
  if ! grep -qi "lock" <<<"$out" || ((SECONDS >= deadline)); then
    echo "$out" >&2
    exit 1
  fi
  echo "Waiting for another package install to finish..."
  sleep 5
done
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
