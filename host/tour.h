// The tour: a built-in scenario (host/tour.scn, embedded at build time) that shows the sample
// reference work and writes a screenshot at each step.
#pragma once

extern const char kTourScript[];
