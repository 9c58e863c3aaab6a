#!/usr/bin/env bash
# Runs a command of this tree inside a fresh Debian root made by debootstrap:
#   tools/debian-root.sh RELEASE DIR COMMAND...
# e.g. `tools/debian-root.sh trixie build/debian13 make test`. The committed tree is
# cloned into the root at a path with a space and a non-ASCII letter, as a user's may be.
# With DEBIAN_ROOT_REUSE=1 a root made before is used again, with what it has installed,
# and only the clone is made anew: for working on a fault, not for a verdict.
#
# The root's /proc, /sys and /dev are mounted in a mount and PID namespace of its own:
# the host never sees them, every process started inside ends with the command, and the
# mounts go with the namespace even if this script is killed. A root is removed only
# when nothing is mounted under it, since a bind-mounted /dev under a removed folder is
# the host's own.
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: $0 RELEASE DIR COMMAND..." >&2; exit 2; }
release=$1 dir=$2
shift 2
[ "$(id -u)" = 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }

here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
root=$dir/root
inside='/root/new comer/cf ü'

mounted_under() { # prints what is mounted at or under $1, as this namespace sees it
  awk -v p="$1" '{ gsub(/\\040/, " ", $5); if ($5 == p || index($5, p "/") == 1) print $5 }' \
    /proc/self/mountinfo
}

remove_root() {
  local busy
  busy=$(mounted_under "$root")
  if [ -n "$busy" ]; then
    echo "$0: not removing $root, still mounted inside it:" >&2
    echo "$busy" >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
}

if [ "${DEBIAN_ROOT_REUSE:-}" = 1 ] && [ -x "$root/usr/bin/apt-get" ]; then
  echo "== reusing $root"
  rm -rf --one-file-system "$root$inside"
else
  command -v debootstrap >/dev/null || "$here/tools/ensure-packages.sh" debootstrap
  [ -e "$root" ] && remove_root
  echo "== debootstrap $release into $root"
  # debootstrap cannot take a path with a space: it is given a link to the root instead.
  mkdir -p "$root"
  link=$(mktemp -d)/root
  ln -s "$root" "$link"
  debootstrap --variant=minbase "$release" "$link" http://deb.debian.org/debian >"$dir/debootstrap.log" 2>&1 ||
    { tail -20 "$dir/debootstrap.log" >&2; rm -r "$(dirname "$link")"; exit 1; }
  rm -r "$(dirname "$link")"
fi

# Stock settings, plus what this host uses to reach the same registries: its name
# resolution and the certificate authorities it adds to the stock ones (which npm, via
# node, is told to trust as well).
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The archives an installed system has: debootstrap gives the release's main suite alone,
# without its security and point-release updates, which the browsers come through.
cat >"$root/etc/apt/sources.list" <<EOF
deb http://deb.debian.org/debian $release main
deb http://deb.debian.org/debian $release-updates main
deb http://deb.debian.org/debian-security $release-security main
EOF
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f "$NODE_EXTRA_CA_CERTS" ]; then
  cp "$NODE_EXTRA_CA_CERTS" "$root/etc/host-extra-ca.crt"
fi

mkdir -p "$(dirname "$root$inside")"
git -C "$here" rev-parse HEAD >/dev/null
git clone -q --no-hardlinks "$here" "$root$inside"

# The namespace's first process: mounts, runs the command in the root, unmounts.
in_namespace=$(cat <<'EOF'
set -uo pipefail
root=$1 inside=$2
shift 2
# What the command left running holds its mounts: end it first.
unmount() {
  kill -KILL -1 2>/dev/null
  wait
  umount -R "$root/dev" "$root/sys" "$root/proc" || echo "debian-root: could not unmount all of $root" >&2
}
trap unmount EXIT
trap 'exit 130' INT TERM
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
extra=
[ -f "$root/etc/host-extra-ca.crt" ] && extra=/etc/host-extra-ca.crt
printf -v cmd '%q ' "$@"
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG="${LANG:-C.UTF-8}" ${CI:+CI=$CI} ${JOBS:+JOBS=$JOBS} \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  ${extra:+NODE_EXTRA_CA_CERTS=$extra} DEBIAN_FRONTEND=noninteractive \
  bash -c "apt-get update -q >/dev/null && apt-get install -y -q make git ca-certificates >/dev/null &&
           cd $(printf %q "$inside") && $cmd" </dev/null &
# In the background, so that a signal's trap runs at once; this shell is the namespace's
# first process, and when it exits every process inside ends.
wait $!
EOF
)
unshare --mount --pid --fork --kill-child=TERM --propagation private \
  bash -c "$in_namespace" -- "$root" "$inside" "$@" &
ns=$!
# unshare itself ignores INT and TERM while it waits: the namespace's first process is told.
trap 'pkill -TERM -P $ns; wait $ns; exit 130' INT TERM
wait $ns
