/*
 * Supplies the SDL front end's maker for builds without SDL2: it returns null with the reason.
 */
#include "front_end.h"

std::unique_ptr<FrontEnd> MakeSdlFrontEnd(TSize, const std::optional<WindowPlace>&,
                                          std::string& error) {
  error = "this mxhost was built without SDL2 (install libsdl2-dev and build again)";
  return nullptr;
}
