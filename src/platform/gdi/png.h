// PNG files of surfaces: screenshots of the screen or of one window, and reading them back.
#pragma once

#include <string>

#include "geometry.h"
#include "surface.h"

// Writes the part `area` of `surface` (clipped to it) as an 8-bit RGB PNG file. False, with
// the reason on standard error, when the area is empty or the file cannot be written.
bool WritePng(const Surface& surface, const TRect& area, const std::string& path);
// The bytes of such a file, for the part `area` (clipped); empty when the area is.
std::string PngBytes(const Surface& surface, const TRect& area);
// Reads a PNG file into `surface` (any PNG colour type; alpha is dropped). False when the file
// is missing or not a readable PNG, leaving `surface` as it was.
bool ReadPng(const std::string& path, Surface& surface);
