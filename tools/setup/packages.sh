# Installs the Debian packages that are not there yet (sourced by run.sh and test.sh).
ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and running the editor needs.
# Qt's own German texts for its standard dialogs and buttons come with the
# translations package.
# The program sets its texts in DejaVu Sans and the About window's version
# label in the URW fonts' bold Bookman, whatever face the desktop prefers.
# The window manager's frames are read through XCB.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n
                fonts-dejavu-core fonts-urw-base35)
# What making the Debian package needs besides: CPack reads the libraries the
# program needs with dpkg-shlibdeps, and finds its binaries with file.
PACKAGING_PACKAGES=(dpkg-dev file)
# What the tests need besides: the layout check's clang-format, the test
# framework, the programs whose bitmap files we must read and who must read
# ours, and clang with its sanitizer runtime for the fuzz targets. LLVM 19 is
# named by its version because Debian 12 and 13 both carry it: the layout
# check then lays out the code alike on both, where each release's default
# clang-format (14 and 19) would not.
TEST_PACKAGES=(clang-format-19 libgtest-dev libgmock-dev libbenchmark-dev imagemagick netpbm python3 python3-pil
               clang-19 libclang-rt-19-dev
               # the end-to-end test drives the real program on a virtual screen, under
               # a window manager as users have one
               xvfb xauth xdotool xclip x11-utils openbox wmctrl
               # and under a Wayland compositor with XWayland, as GNOME and KDE run it
               weston xwayland qt6-wayland
               # the layout tests run under a platform theme with a face, colours and
               # a style of its own, as desktops set them
               qt6ct
               # a screen reader hears a map being made: Orca on the accessibility bus,
               # on a message bus the test starts for itself
               orca at-spi2-core python3-pyatspi dbus-daemon
               # the package test checks the desktop entry, the metainfo, the manual page and,
               # with Debian's own checker, the whole package
               desktop-file-utils appstream man-db lintian)
