#!/usr/bin/env bash
# The Debian package, made from the build as `cmake --build build --target package` makes it: it
# carries the program, its entries, icons and manual page, names the libraries the program loads on
# first use among its dependencies, and lintian finds nothing to warn of.
set -euo pipefail
bau=$1
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cpack --config "$bau/CPackConfig.cmake" -B "$ordner" >/dev/null
paket=$(ls "$ordner"/velmora_*.deb)
inhalt=$(dpkg-deb -c "$paket")
for datei in usr/bin/velmora usr/share/applications/velmora.desktop usr/share/icons/hicolor/scalable/apps/velmora.svg \
  usr/share/icons/hicolor/48x48/apps/velmora.png usr/share/metainfo/io.velmora.Velmora.metainfo.xml \
  usr/share/man/man1/velmora.1.gz usr/share/velmora/installation.ini; do
  grep -q " \./$datei\$" <<<"$inhalt" || { echo "nicht im Paket: $datei" >&2; exit 1; }
done
abhaengig=$(dpkg-deb -f "$paket" Depends)
for name in libavformat libpocketsphinx libecal libatspi libqt6quick6 "pulseaudio | pipewire-pulse"; do
  grep -qF "$name" <<<"$abhaengig" || { echo "keine Abhängigkeit: $name" >&2; exit 1; }
done
lintian --fail-on error,warning "$paket" 2> >(grep -v 'root privileges' >&2)
