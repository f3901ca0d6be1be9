// The entry point `picturefact`: the host calls it with the text that the main article's
// picture-fact button dispatched.
#include <sstream>
#include <string>

#include "picture_fact.h"
#include "platform/settings/cmd_line.h"

namespace {

// "X Y" read as a text stream would; a coordinate that is missing or cannot be read is 0.
TPoint PositionFrom(const std::string& rect) {
  std::istringstream in(rect);
  int x = 0;
  int y = 0;
  if (!(in >> x)) return TPoint(0, 0);
  if (!(in >> y)) y = 0;
  return TPoint(x, y);
}

}  // namespace

HWND picturefact(HWND parent, const char* commandString) {
  const ZCmdLine command(commandString ? commandString : "");
  std::string media;
  if (!command.GetValue("cmd", media) || media.empty()) return 0;
  std::string rect;
  command.GetValue("rect", rect);
  const TPoint at = PositionFrom(rect);

  ZCmdLine mediaCommand(media);
  std::unique_ptr<ZMediaLocation> location(locateMedia(mediaCommand));
  if (!location) return 0;
  const MxPictureFact* window =
      CreateOrDiscard(new MxPictureFact(GetWindowPtr(parent), at.x, at.y, location.release(), 0));
  return window ? window->GetHandle() : 0;
}
