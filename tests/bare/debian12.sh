#!/bin/sh
# Follows the README on a bare Debian 12. Makes a minimal bookworm root with debootstrap, installs nothing in it but git
# and ca-certificates, clones the commit checked out here, and types the README's two commands as root: first the play
# command, which must build and start the game (on an Xvfb display of this machine, for a few seconds), then the test
# command, which must pass.
# With --user, the commands are typed by a plain user, who has no sudo, in a clone of their own. Each command must then
# stop with the one command for root to install its packages; root runs that, and the user's command, typed again, must
# build and start the game, or pass. Between the two, root takes the build folder, as a build run as root would leave it,
# and the user's play command must stop with the command that gives it back, which root runs too.
#
# Usage: tests/bare/debian12.sh [--user] [FOLDER]
# Run it as root, with debootstrap, Xvfb and xwd installed and in reach of the mirror that this machine's apt
# sources take bookworm from. FOLDER (a new one under /tmp by default) must be empty or missing; it keeps the root, a
# log of each step and a picture of the game when done.
# JOBS=N limits the jobs of the build and the tests inside (every core by default). It takes eight minutes or so
# with JOBS=3.
set -eu
tree=$(cd "$(dirname "$0")/../.." && pwd)
user=""
if [ "${1:-}" = --user ]; then
  user=player
  shift
fi
folder=${1:-$(mktemp -d /tmp/bare-debian.XXXXXX)}
home=${user:+/home/$user}
home=${home:-/root}
game=$home/rooks-stand

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "making and entering a root needs root"
for program in debootstrap Xvfb xwd; do
  command -v $program >/dev/null || fail "$program is missing (scripts/install-packages test installs Xvfb and xwd)"
done
mkdir -p "$folder"
[ -z "$(ls -A "$folder")" ] || fail "$folder is not empty"
folder=$(cd "$folder" && pwd)
case $folder in *[[:space:]]*) fail "the folder's path must not hold spaces" ;; esac
root=$folder/root
commit=$(git -C "$tree" rev-parse HEAD)
repository=$(cd "$tree" && cd "$(git rev-parse --git-common-dir)" && pwd)

# Everything mounted in the root, the latest first, as it is taken down on any exit.
mounted=""
server=""
player=""
finish() {
  status=$?
  for process in $player $server; do
    kill "$process" 2>/dev/null && wait "$process" 2>/dev/null
  done
  for point in $mounted; do
    umount -R "$point" || umount -R -l "$point" || echo "could not unmount $point" >&2
  done
  if grep -qF " $root/" /proc/mounts; then
    echo "Still mounted under $root:" >&2
    grep -F " $root/" /proc/mounts >&2
  fi
  [ "$status" -eq 0 ] && echo "PASS. The root, the logs and play.xwd are in $folder (rm -rf $folder removes them)."
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

# Types a command in the root as its root user would, from a login's plain environment, or as the user AS names. With
# EXEC=exec it replaces the shell that calls it.
inside() {
  ${EXEC:-} chroot ${AS:+--userspec=$AS:$AS} "$root" /usr/bin/env -i HOME="${AS:+/home/}${AS:-/root}" \
    TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    ${JOBS:+JOBS=$JOBS} ${DISPLAY_IN:+DISPLAY=$DISPLAY_IN} \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/sh -c "$1"
}

# Types a command as the one who plays: root, or with --user the plain user.
typed() { AS=$user inside "$1"; }

# Types a command as the user, which must stop; its message is in the log: refused COMMAND LOG
refused() {
  if typed "cd $game && $1" >"$folder/$2" 2>&1 </dev/null; then fail "$1 did not stop: see $folder/$2"; fi
  echo "== $1 stopped, saying:"
  sed 's/^/   | /' "$folder/$2"
  grep -qF "Then run $1 again as yourself" "$folder/$2" || fail "$1 did not ask to be run again as the user"
}

# Runs as root the command that a refusal gave for root (the line that starts with two spaces): as_root REFUSAL LOG
as_root() {
  command=$(sed -n 's/^  //p' "$folder/$1" | head -n 1)
  [ -n "$command" ] || fail "$1 gives no command for root"
  echo "== as root: $command"
  started=$(date +%s)
  inside "$command" >"$folder/$2" 2>&1 </dev/null || fail "root's command failed: see $folder/$2"
  echo "== that took $(($(date +%s) - started)) s"
}

# Lists the packages installed in the root.
installed() {
  inside "dpkg-query --show --showformat='\${db:Status-Status} \${Package}\n'" | awk '$1 == "installed" { print $2 }'
}

# Mounts at a point in the root: mount_in POINT MOUNT-ARGUMENT...
mount_in() {
  point=$root$1
  shift
  mkdir -p "$point"
  mount "$@" "$point"
  mounted="$point $mounted"
}

# Prints the first mirror that this machine's apt sources take bookworm from, in the order apt reads them: the one-line
# sources.list, then sources.list.d's files by name, *.list one-line and *.sources deb822.
bookworm_mirror() {
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*; do
    case $file in
      *.list) format=line ;;
      *.sources) format=deb822 ;;
      *) continue ;;
    esac
    [ -f "$file" ] || continue
    awk -v format="$format" '
      function usable(uri) { return uri ~ /^(https?|file):/ }
      function stanza() {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && (" " suites " ") ~ /[ \t]bookworm[ \t]/ && tolower(enabled) != "no" &&
            uri != "") {
          print uri
          found = 1
          exit
        }
        types = suites = enabled = uri = ""
      }
      format == "line" {
        sub(/#.*/, "")
        if ($1 != "deb") next
        i = 2
        if ($i ~ /^\[/) {
          while (i < NF && $i !~ /\]$/) i++
          i++
        }
        if ($(i + 1) == "bookworm" && usable($i)) { print $i; found = 1; exit }
        next
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { stanza(); next }
      /^[ \t]/ { next }
      {
        colon = index($0, ":")
        name = tolower(substr($0, 1, colon - 1))
        value = substr($0, colon + 1)
        gsub(/^[ \t]+|[ \t]+$/, "", value)
        if (name == "types") types = value
        else if (name == "suites") suites = value
        else if (name == "enabled") enabled = value
        else if (name == "uris") {
          n = split(value, uris, /[ \t]+/)
          for (j = 1; j <= n && uri == ""; j++)
            if (usable(uris[j])) uri = uris[j]
        }
      }
      END { if (!found && format == "deb822") stanza() }' "$file"
  done | head -n 1
}
mirror=$(bookworm_mirror)
[ -n "$mirror" ] ||
  fail "this machine's apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d/) name no mirror for bookworm"

started_all=$(date +%s)
echo "== debootstrap --variant=minbase bookworm $root $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$folder/debootstrap.log" 2>&1 ||
  fail "debootstrap failed: see $folder/debootstrap.log"
echo "== debootstrap took $(($(date +%s) - started_all)) s"

# Apt in the root reads the same sources as this machine's.
rm -f "$root/etc/apt/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ ! -f "$file" ] || cp "$file" "$root$file"
done
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mount_in /proc -t proc proc
mount_in /sys --rbind /sys
mount --make-rslave "$root/sys"
mount_in /dev --rbind /dev
mount --make-rslave "$root/dev"
# The project, to clone from, read-only.
mount_in /srv/rooks-stand.git --bind "$repository"
mount -o remount,bind,ro "$root/srv/rooks-stand.git"

echo "== apt-get install git ca-certificates; git clone, at $commit"
inside 'apt-get update && apt-get install --yes --no-install-recommends git ca-certificates' >"$folder/git.log" 2>&1 ||
  fail "installing git failed: see $folder/git.log"
if [ -n "$user" ]; then
  inside "useradd --create-home --shell /bin/sh $user" || fail "making the user $user failed"
  [ -z "$(inside 'command -v sudo')" ] || fail "the root has sudo"
fi
# The project's repository is root's, which git trusts only where the user says so.
[ -z "$user" ] || typed "git config --global --add safe.directory /srv/rooks-stand.git"
typed "git clone --quiet --no-checkout /srv/rooks-stand.git $game && git -C $game checkout --quiet $commit" ||
  fail "cloning failed"

# The play command, on a display of this machine's. It replaces itself by the game, so its process is the game's once
# the build is done.
Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
while [ ! -s "$folder/display" ]; do
  kill -0 "$server" 2>/dev/null || fail "Xvfb did not start: see $folder/xvfb.log"
  sleep 0.1
done
display=:$(cat "$folder/display")
installed >"$folder/before-play"
if [ -n "$user" ]; then
  refused ./play play-refused.log
  [ ! -e "$root$game/build" ] || fail "./play made build/ before its packages were there"
  as_root play-refused.log install-build.log
fi
echo "== play: cd $game && ./play"
started=$(date +%s)
EXEC=exec AS=$user DISPLAY_IN=$display inside "cd $game && exec ./play" >"$folder/play.log" 2>&1 &
player=$!
until [ "$(cat /proc/$player/comm 2>/dev/null)" = rooks-stand ]; do
  kill -0 "$player" 2>/dev/null || fail "the play command ended before the game started: see $folder/play.log"
  sleep 1
done
echo "== the game started after $(($(date +%s) - started)) s; its build and first lines:"
head -n 12 "$folder/play.log"
sleep 15
kill -0 "$player" 2>/dev/null || fail "the game ended within 15 s: see $folder/play.log"
DISPLAY=$display xwd -root -silent >"$folder/play.xwd"
kill "$player"
wait "$player" || true
player=""
echo "== the game ran for 15 s and was stopped; play.xwd is what it showed"
installed >"$folder/after-play"
for package in $(sed -n '/^\[test\]/,/^\[/{s/#.*//;/^\[/d;p;}' "$root$game/packages.txt"); do
  if grep -qx "$package" "$folder/after-play" && ! grep -qx "$package" "$folder/before-play"; then
    fail "the play command installed $package, which only the tests need"
  fi
done

if [ -n "$user" ]; then
  echo "== root takes the build folder: chown -R root: $game/build"
  inside "chown -R root: $game/build"
  refused ./play play-root-build.log
  as_root play-root-build.log give-back.log
  refused ./run-tests run-tests-refused.log
  as_root run-tests-refused.log install-test.log
fi

echo "== run-tests: cd $game && ./run-tests"
started=$(date +%s)
if typed "cd $game && ./run-tests" >"$folder/run-tests.log" 2>&1; then result=0; else result=$?; fi
echo "== run-tests took $(($(date +%s) - started)) s and ended with $result; its first lines and its last:"
head -n 8 "$folder/run-tests.log"
echo "..."
tail -n 25 "$folder/run-tests.log"
echo "== all took $(($(date +%s) - started_all)) s"
[ "$result" -eq 0 ] || fail "the test command failed: see $folder/run-tests.log"
