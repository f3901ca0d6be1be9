// Bitmap resources of modules: BMP bytes a module makes known under a name, found again by the
// module's instance and the name (names compare without regard to case).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hdc.h"

// Adds or replaces the resource `name` of `module`.
void RegisterBitmapResource(HINSTANCE module, const std::string& name,
                            std::vector<unsigned char> bmpBytes);
void UnregisterBitmapResources(HINSTANCE module);
// The bytes of a resource, or null when the module has none of that name.
std::shared_ptr<const std::vector<unsigned char>> FindBitmapResource(HINSTANCE module,
                                                                     const std::string& name);
