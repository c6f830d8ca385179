# shellcheck shell=bash
# The Debian 12 packages that the project needs, and how they get installed. Sourced by ./play, ./check and
# tools/package.

play_packages=(
  clang-19 lld-19 libstdc++-12-dev cmake ninja-build ccache pkg-config
  libcli11-dev libspdlog-dev libyaml-cpp-dev libarchive-dev libbox2d-dev
  libsdl2-dev libx11-dev libgles-dev libegl-dev libgl1-mesa-dri librsvg2-dev libgdk-pixbuf-2.0-dev libexpat1-dev libpango1.0-dev
  fonts-sil-andika fonts-noto-core fonts-noto-cjk
  libsndfile1-dev libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
  libcurl4-openssl-dev ca-certificates zlib1g-dev nlohmann-json3-dev xdg-utils
  libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev
)

check_packages=(
  clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 git
  xvfb xauth xdotool x11-apps x11-utils imagemagick strace
)

# What tools/package needs to make the package and have Debian's tools judge it.
package_packages=(dpkg-dev file lintian appstream desktop-file-utils)

install_missing() {
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
