# Installs the Debian packages a script needs when they are missing. Sourced, not run:
#
#   . scripts/install-missing.sh
#   need clang-format command -v clang-format   # one line per package: the package, then a check
#   install_needed                               # installs what the checks found missing
#
# As root it calls apt-get directly; otherwise through sudo when sudo exists. When it can do
# neither, or apt-get fails, it names the packages to install by hand and stops the script, so a
# missing piece never turns into a stage that silently did nothing.

needed=""

# need <Debian package> <command...>: notes the package as missing unless the command succeeds.
need() {
  package=$1
  shift
  if ! "$@" >/dev/null 2>&1; then
    needed="$needed $package"
  fi
}

# Succeeds when a header is installed in the system's include folder.
has_header() {
  [ -f "/usr/include/$1" ]
}

# Succeeds when a Debian package is installed.
has_package() {
  dpkg-query -W -f '${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}

# What building the game with everything it can use needs: the compiler and CMake, libedit for
# line editing and history, Graphviz for the map's pictures.
need_game_build() {
  need cmake command -v cmake
  need g++ command -v g++
  need make command -v make
  need libedit-dev has_header histedit.h
  need libgraphviz-dev has_header graphviz/gvc.h
}

# apt_get <arguments...>: apt-get as root, through sudo when this user is not root.
apt_get() {
  if ! command -v apt-get >/dev/null 2>&1; then
    cannot_install "there is no apt-get here"
  elif [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive apt-get "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"
  else
    cannot_install "this user is not root and there is no sudo"
  fi
}

install_needed() {
  [ -n "$needed" ] || return 0
  echo "Installing:$needed"
  apt_get update || cannot_install "apt-get update failed"
  # The list is split into package names on purpose.
  # shellcheck disable=SC2086
  apt_get install -y --no-install-recommends $needed || cannot_install "apt-get install failed"
  needed=""
}

# reinstall_damaged <package...>: installs again the packages whose files no longer match what
# dpkg installed (a file missing, cut short or changed), naming those files. Fails when none is.
reinstall_damaged() {
  skade=$(dpkg --verify "$@" 2>&1) || true
  [ -n "$skade" ] || return 1
  echo "Files of $* differ from what dpkg installed:"
  echo "$skade"
  apt_get update && apt_get install -y --no-install-recommends --reinstall "$@"
}

# latin1_locale: generates the Latin-1 locale da_DK.ISO-8859-1 when the system lacks it, as root
# or through sudo, as the packages are installed.
latin1_locale() {
  ! locale -a 2>/dev/null | grep -qix 'da_DK.iso88591' || return 0
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i da_DK -f ISO-8859-1 da_DK.ISO-8859-1
  elif command -v sudo >/dev/null 2>&1; then
    sudo localedef -i da_DK -f ISO-8859-1 da_DK.ISO-8859-1
  else
    echo "Cannot generate the locale da_DK.ISO-8859-1: this user is not root and there is no sudo." >&2
    echo "Generate it by hand, then run this again:  localedef -i da_DK -f ISO-8859-1 da_DK.ISO-8859-1" >&2
    exit 1
  fi
}

cannot_install() {
  echo "Cannot install the missing packages ($1)." >&2
  echo "Install them by hand, then run this again:  apt-get install$needed" >&2
  exit 1
}
