#!/usr/bin/env bash
# Builds the Debian package hexora_<version>_<arch>.deb in build-package/ and checks it with
# lintian: a release build with Debian's hardening flags, installed under /usr, its library
# dependencies computed from the binaries by dpkg-shlibdeps. The package's uninstaller leaves
# the program's files to the package manager.
#
#   scripts/package.sh          # prints the path of the package
#   sudo apt install ./build-package/hexora_2.1_amd64.deb
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-package"

# What making the package needs beyond building: dpkg-shlibdeps and dpkg-buildflags, lintian.
packaging_tools=$(mktemp)
trap 'rm -f "$packaging_tools"' EXIT
printf '%s\n' dpkg-dev lintian > "$packaging_tools"
"$repo/scripts/install-packages.sh" "$repo/scripts/debian-packages.txt" "$packaging_tools"

# Debian's hardening, as a package built by its own tools gets it. CMake takes no CPPFLAGS, so
# they join the compiler's flags; the flags are given on every run, so the build always has them.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# The package needs the programs and what they install, not the tests: installing does not
# build everything first.
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DHEXORA_PACKAGE=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target Hexora hexora-txg HexoraUninstall hexora_desktop_data hexora_appicon hexora_help
rm -f "$build"/hexora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

package=$(ls "$build"/hexora_*.deb)
echo "Checking $package with lintian"
# Run as root, lintian says so; it checks the same.
lintian --fail-on error --info "$package"
echo "$package"
