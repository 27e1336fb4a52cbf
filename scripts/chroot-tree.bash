# A folder holding a chroot: its system mounts, and its end: the processes whose root is in it stopped by
# their PIDs, every mount below it undone, the folder deleted. Sourced by scripts/in-debian,
# scripts/debian-base and the package check that drives a chroot (tests/packaging).

# mountinfo escapes white space and backslashes in its paths; the folders here have none, so its paths
# compare as they are.
check_tree_path() {
  [[ $1 =~ ^[[:alnum:]/._+-]+$ ]] ||
    { echo "${0##*/}: $1: a chroot's folder may hold letters, digits and ._+- only (see TMPDIR)" >&2; exit 2; }
}

# A bind mount of its own: were the source's mount shared (as systemd makes /), mounts made below the
# target would appear below the source too.
bind_mount() {
  mount --bind "$1" "$2"
  mount --make-private "$2"
}

# What programs in the system expect of a running one.
mount_system() {
  local root=$1 dir
  for dir in proc sys dev dev/pts; do
    mkdir -p "$root/$dir"
    bind_mount "/$dir" "$root/$dir"
  done
  mkdir -p "$root/dev/shm"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
}

# The mount points at or below a folder, the deepest first.
mounts_below() {
  awk -v top="$1" '$5 == top || index($5, top "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# The PIDs of the processes whose root is at or below a folder. find fails on the processes that end while
# it looks, and on those it may not see.
rooted_pids() {
  { find /proc -mindepth 2 -maxdepth 2 -name root \( -lname "$1" -o -lname "$1/*" \) 2>/dev/null || true; } |
    sed -n 's|^/proc/\([0-9]*\)/root$|\1|p'
}

# Whether a process has ended; a child stays a zombie until waited for.
pid_ended() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -z "$state" ] || [ "$state" = Z ]
}

# A child: SIGTERM, then SIGKILL after 10 s; waited for.
stop_pid() {
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 100); do
    pid_ended "$1" && break
    sleep 0.1
  done
  pid_ended "$1" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Every process rooted in a folder, by PID: SIGTERM, and SIGKILL to those left after 5 s, which the kernel
# ends at once. Those that fork meanwhile are found on the next look.
stop_rooted_processes() {
  local pids signal=TERM deadline=$((SECONDS + 5)) pid
  pids=$(rooted_pids "$1")
  [ -z "$pids" ] || echo "${0##*/}: stopping what is left running in $1:" \
    "$(for pid in $pids; do echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null))"; done | tr '\n' ' ')" >&2
  while pids=$(rooted_pids "$1") && [ -n "$pids" ]; do
    [ "$SECONDS" -lt "$deadline" ] || signal=KILL
    [ "$SECONDS" -lt $((deadline + 5)) ] ||
      { echo "${0##*/}: processes left in $1: $(tr '\n' ' ' <<<"$pids")" >&2; return 1; }
    # shellcheck disable=SC2086  # one PID a word
    kill -s "$signal" $pids 2>/dev/null || true
    sleep 0.1
  done
}

# Its processes stopped, every mount below it undone (lazily: a busy one is detached at once), then the
# folder deleted, unless something is still mounted there: deleting would reach into the mounted folders.
remove_tree() {
  local tree=$1 point
  [ -d "$tree" ] || return 0
  stop_rooted_processes "$tree" || true
  for _ in 1 2 3; do
    for point in $(mounts_below "$tree"); do umount -l "$point" 2>/dev/null || true; done
  done
  if [ -n "$(mounts_below "$tree")" ]; then
    echo "${0##*/}: still mounted, so left in place: $(mounts_below "$tree" | tr '\n' ' ')" >&2
    return 1
  fi
  rm -rf --one-file-system "$tree"
}
