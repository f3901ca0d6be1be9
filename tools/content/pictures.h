// The pictures of the sample work, drawn from code: landscapes, objects, a portrait
// silhouette, flags and maps. Each function returns the finished picture.
#pragma once

#include <string>

#include "canvas.h"

Canvas DanubeDelta();
Canvas DanubeSource();
Canvas ViennaSkyline();
Canvas VolcanoScene();
Canvas VolcanoCrater();
Canvas PortraitSilhouette();
Canvas Telescope();

Canvas FlagAustria();
Canvas FlagJapan();
Canvas FlagFrance();
// An SVG drawing (its text).
std::string FlagSwitzerlandSvg();

Canvas DanubeMap();
Canvas VolcanoIslandMap();

// Frames of the stand-in moving images: frame runs from 0 to count - 1.
Canvas TramFrame(int frame, int count);
Canvas EruptionFrame(int frame, int count);
Canvas LensFrame(int frame, int count);
// Slides of the night-sky slide show: 0 moon, 1 Jupiter, 2 Saturn, 3 star cluster.
Canvas SkySlide(int slide);
inline constexpr int kSkySlideCount = 4;
