#!/bin/bash
# A user without root or sudo is given the one command with which root installs the packages, and is asked to run the
# command again as themself; a build folder that the user cannot write is named before any build starts. Run as root,
# the commands are typed as nobody, and root makes the build folder; run as a user, the folder is made read-only.
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
chmod 755 "$folder"

fail() {
  echo "FAILED: $*"
  cat "$folder/log"
  exit 1
}

# A copy of the scripts, with a package of each group that no machine has.
copy=$folder/rooks-stand
mkdir -p "$copy/scripts"
cp "$tree"/{play,run-tests,Makefile,CMakePresets.json} "$copy/"
cp "$tree"/scripts/{install-packages,check-build-folder} "$copy/scripts/"
sed -e 's/^\[build\]$/&\nrooks-stand-absent-build/' -e 's/^\[test\]$/&\nrooks-stand-absent-test/' "$tree/packages.txt" \
  >"$copy/packages.txt"

# What the commands may call, and no sudo, nor anything to build with.
bin=$folder/bin
mkdir "$bin"
for program in awk cat dirname dpkg-query env find grep id make nproc sed stat; do
  ln -s "$(command -v $program)" "$bin/"
done
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  as_user=()
fi
user=$("${as_user[@]}" id -un)
[ "$(id -u)" -ne 0 ] || chown -R nobody: "$copy"

# type_in COMMAND...: types the command in the copy as the user, who must be stopped.
type_in() {
  if (cd "$copy" && "${as_user[@]}" env -i PATH="$bin" HOME="$folder" "$@") >"$folder/log" 2>&1; then
    fail "$* succeeded"
  fi
}
said() { grep -qxF -- "$1" "$folder/log" || fail "it did not say: $1"; }

while IFS="|" read -r command groups; do
  echo "$command names the packages of its groups for root to install, and itself to run again"
  read -r -a typed <<<"$command"
  type_in "${typed[@]}"
  absent=$(printf ' rooks-stand-absent-%s' $groups)
  said "  su -c 'apt-get update && apt-get install --yes --no-install-recommends$absent'"
  said "Then run $command again as yourself, not as root."
  [ ! -e "$copy/build" ] || fail "$command made build/"
done <<END
./play|build
./run-tests|build test
make|build
make test|build test
END

echo "A build folder that the user cannot write is named, with what to do"
mkdir -p "$copy/build/release"
touch "$copy/build/release/.ninja_log"
if [ "$(id -u)" -eq 0 ]; then
  blocked="$copy/build belongs to root, as after a build run as root"
  fix="  su -c 'chown -R $user: $copy/build'"
else
  chmod a-w "$copy/build/release/.ninja_log"
  blocked="you cannot write $copy/build/release/.ninja_log"
  fix="  chmod -R u+w $copy/build"
fi
for command in ./play ./run-tests make "make test"; do
  read -r -a typed <<<"$command"
  type_in "${typed[@]}"
  said "The build folder cannot be written by you ($user): $blocked."
  said "$fix"
  said "Then run $command again as yourself."
done
echo "passed"
