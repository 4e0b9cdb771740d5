# Installing Debian packages for the project's scripts; source it.
#
#   install_missing PKG...   installs those of the packages that are missing
#                            (apt-get update once before), silent when none is
#   as_root COMMAND...       runs a command as root: directly when root, else
#                            through sudo, which must not ask for a password

# Another apt-get (an upgrade, a second script) may hold the lock for a while.
APT_OPTIONS=(-o DPkg::Lock::Timeout=900 -q)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
    return
  fi
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Installing packages needs root, and sudo is not installed." >&2
    echo "Run this script as root, or install sudo." >&2
    return 1
  fi
  if ! sudo -n true 2>/dev/null; then
    echo "Installing packages needs root, and sudo asks for a password." >&2
    echo "Run 'sudo -v' first (it asks once), then this script again; or run it as root." >&2
    return 1
  fi
  sudo -n "$@"
}

install_missing() {
  local missing=() p status
  for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get "${APT_OPTIONS[@]}" update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get "${APT_OPTIONS[@]}" install -y --no-install-recommends "${missing[@]}"
}
