#!/usr/bin/env bash
# Makes the Debian package and checks it unpacked into a folder of its own,
# installing nothing on this machine: the files it brings, its control data,
# the unpacked program, what it loads at run time in each window-system mode
# against the package's Depends, and the desktop entry, metainfo and manual
# page through their validators, and the whole package through lintian.
# With --every-mode a mode that cannot be checked here (no Xvfb, xdotool or
# weston) fails the test; without, it is named as not checked.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1-}" in
    '' | --every-mode) ;;
    *) echo "usage: $0 [--every-mode]" >&2; exit 2 ;;
esac

./package.sh -DTORVANEL_WERROR=ON > /dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)
deb=build/package/torvanel-edit_${version}_$(dpkg --print-architecture).deb
[ -n "$version" ] && [ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
has_line() {  # file, exact line
    grep -qxF -- "$2" "$1" || fail "$(basename "$1") lacks the line: $2"
}

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Section)" = graphics ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer line '$(field Maintainer)'"
description=$(field Description)
[ "$(wc -l <<< "$description")" -gt 2 ] || fail "no long description: $description"
depends=$(field Depends)
# The libraries the binary links, read from it, what Qt loads at run time,
# Qt's German texts and the faces the windows are laid out for. A Qt
# library must be named by the package that holds it on this release, as
# its shlibs give it: since Debian 13 some carry t64 (libqt6core6t64, from
# the move to a 64-bit time_t), where the old name lives on only as a
# transitional Provides.
qt_package() {  # library file name
    local package
    package=$(dpkg-query -S "/usr/lib/*/$1" 2>/dev/null | head -n 1 | cut -d: -f1)
    echo "${package:-no package holds $1}"
}
for needed in 'libc6 (>= ' "$(qt_package libQt6Core.so.6) (>= " "$(qt_package libQt6Gui.so.6) (>= " \
              "$(qt_package libQt6Widgets.so.6) (>= " 'qt6-wayland' 'libxcursor1' 'qt6-translations-l10n' \
              'fonts-dejavu-core' 'fonts-urw-base35'; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks '$needed': $depends"
done

# The program.
program=$root/usr/bin/torvanel-edit
[ -x "$program" ] || fail "no /usr/bin/torvanel-edit"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" --version) \
    || fail "--version ended with $?"
[ "$answer" = "Torvanel-Edit $version" ] || fail "--version says '$answer'"
# Each library it loads, its plugins' included, on X11 and as a Wayland
# client, is brought in by the Depends.
/usr/bin/python3 packaging/runtime_dependencies.py "$deb" "$root" ${1-} || fail "run-time dependencies"

# The desktop entry.
desktop=$root/usr/share/applications/torvanel-edit.desktop
if [ -f "$desktop" ]; then
    for line in 'Exec=torvanel-edit %F' 'Icon=torvanel-edit' 'MimeType=image/bmp;' \
                'Categories=Graphics;2DGraphics;RasterGraphics;' 'Name=Torvanel-Edit'; do
        has_line "$desktop" "$line"
    done
    grep -q '^Name\[de\]=.' "$desktop" || fail "desktop entry has no German name"
    grep -q '^Comment\[de\]=.' "$desktop" || fail "desktop entry has no German comment"
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    fail "no desktop entry"
fi

# The icons, each as large as its folder says.
for size in 16 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/torvanel-edit.png
    [[ "$(file -b "$icon" 2>&1)" == "PNG image data, $size x $size,"* ]] || fail "icon $size: $(file -b "$icon" 2>&1)"
done

# The metainfo: summaries and descriptions in both languages, the desktop id,
# this version's release, and the installed tree it describes.
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
if [ "$(wc -w <<< "$metainfo")" -eq 1 ]; then
    for pattern in '<summary>' '<summary xml:lang="de">' '<p>' '<p xml:lang="de">' \
                   '<launchable type="desktop-id">torvanel-edit.desktop</launchable>' \
                   "<release version=\"$version\" date=\""; do
        grep -qF -- "$pattern" "$metainfo" || fail "metainfo lacks $pattern"
    done
    appstreamcli validate --no-net "$metainfo" > /dev/null || fail "appstreamcli validate"
    appstreamcli validate-tree --no-net "$root" > /dev/null || fail "appstreamcli validate-tree"
else
    fail "not one metainfo file: $metainfo"
fi

# The manual page: gzipped, free of formatter warnings, naming the options.
manual=$root/usr/share/man/man1/torvanel-edit.1.gz
if gzip -t "$manual" 2>/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "manual page: $warnings"
    # A roff escape that a tool took for its own (\f for a form feed, \b for
    # a backspace) leaves a control character, which the formatter prints
    # without a warning, over the letter before it.
    stray=$(zcat "$manual" | { LC_ALL=C grep -naP '[\x00-\x08\x0B-\x1F\x7F]' || true; } | cat -v)
    [ -z "$stray" ] || fail "manual page holds a control character: $stray"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$manual" 2> /dev/null)
    for word in '--help' '--version' "Torvanel-Edit $version"; do
        [[ "$text" == *"$word"* ]] || fail "manual page does not mention $word"
    done
else
    fail "no gzipped manual page"
fi

# The copyright and the changelog, whose entry is this version's.
changelog=$root/usr/share/doc/torvanel-edit/changelog.gz
[ "$(zcat "$changelog" 2>/dev/null | head -n 1)" = "torvanel-edit ($version) unstable; urgency=medium" ] \
    || fail "changelog.gz does not begin with version $version"
grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/usr/share/doc/torvanel-edit/copyright" 2>/dev/null || fail "no machine-readable copyright file"

# Debian's own checks: no error and no warning. Its notes (info tags) are
# not failures: among them are the German words it takes for misspelt
# English. Lintian unpacks and reads the package it is given, which is no
# work for root: run as root, the check hands a copy of the package to an
# unprivileged user and runs lintian as that user.
lintian_unprivileged() {  # lintian's arguments, the package last
    if [ "$(id -u)" -ne 0 ]; then
        lintian "$@"
        return
    fi
    local copy
    copy=$(mktemp -d)
    cp "${@: -1}" "$copy/"
    chmod 755 "$copy"
    chmod 644 "$copy"/*
    local status=0
    (cd "$copy" && HOME=$copy setpriv --reuid=nobody --regid=nogroup --clear-groups \
        lintian "${@:1:$#-1}" "$(basename "${@: -1}")") || status=$?
    rm -rf "$copy"
    return "$status"
}
if ! report=$(lintian_unprivileged --fail-on error,warning "$deb" 2>&1); then
    fail "lintian: $report"
fi

if [ "$failures" -gt 0 ]; then
    echo "package test: $failures failure(s) in $deb" >&2
    exit 1
fi
echo "package test: $deb passed"
