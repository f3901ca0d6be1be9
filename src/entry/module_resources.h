// The module's own resources: the eight bitmaps of the media menu's frame ("UpperLeftCorner"
// ... "LowerHorizontalEdge") and the article text's cursor "HOTWORD_CUR". The module registers
// them under its instance handle when it starts and removes them when it is unloaded.
#pragma once

#include "gdi/hdc.h"

void RegisterModuleResources(HINSTANCE instance);
void UnregisterModuleResources(HINSTANCE instance);
