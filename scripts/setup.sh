#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the interactive host need.
# As root it runs apt-get; otherwise it prints the command to run.
# MIDI music is rendered with FluidSynth and the 6 MB General MIDI sound font TimGM6mb: the
# 120 MB fluid-soundfont-gm sounds better but costs every fresh machine (and CI run) its
# download; the music player takes it instead when it is installed (docs/viewers.md).
# Print jobs are laid out as PDF files with cairo; the tests read them back with poppler-utils.
# `make docs` writes the API reference of the entry points with doxygen.
# Text is case-folded with ICU; characters that the DejaVu faces lack (CJK among them) are drawn
# from a font that fontconfig finds: WenQuanYi Micro Hei, a 1.6 MB download, holds the Han
# characters, the Japanese kana and Korean Hangul.
# strace lets a test deliver a signal in the middle of a file's replacement. The window prints
# through CUPS (libcups2-dev); its test starts a CUPS daemon of its own with the cups-pdf printer.
# The window serves the desktop's clipboard through Xlib (libx11-dev).
set -euo pipefail
packages=(cmake make g++ pkg-config libfreetype-dev fonts-dejavu-core libpng-dev libsdl2-dev
          libsndfile1-dev libfluidsynth-dev timgm6mb-soundfont libgtest-dev libgmock-dev
          libbenchmark-dev clang libclang-rt-14-dev xvfb xauth x11-apps xdotool xclip libx11-dev
          libcairo2-dev poppler-utils clang-format doxygen libicu-dev libfontconfig-dev
          fonts-wqy-microhei strace libespeak-ng-dev nlohmann-json3-dev libcups2-dev cups-daemon
          cups-client printer-driver-cups-pdf)
# The picture readers' libraries.
packages+=(libjpeg62-turbo-dev libturbojpeg0-dev libwebp-dev libgif-dev librsvg2-dev)
# Video files are read (and the sample's video encoded) with FFmpeg's libraries; the ffmpeg
# program is the video benchmark's baseline and the tests' reference decoder.
packages+=(libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg)
# The video's sync test reads the virtual display's pixels through Xlib.
packages+=(libx11-dev)
# make bench reads the benchmarks' reports, and times SQLite's FTS5 beside the search, in Python.
packages+=(python3)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}"
  echo "Run: sudo apt-get install -y ${missing[*]}"
  exit 1
fi
