// The named bitmaps that the windows load from the content folder's bitmaps/ folder. A button is
// looked for in the profile's button set (BMPSetNames/Buttons, a subfolder) first and then in
// bitmaps/ itself; frames and dialog backgrounds only in bitmaps/.
#include <filesystem>

#include "check_context.h"
#include "platform/frame/bitmap_manager.h"

namespace contentcheck {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBitmaps = "bitmaps";

// `Shows` is put into messages before "would be blank", so it must be a noun phrase that reads on
// from there.
struct NamedBitmap {
  const char* Name;
  const char* Shows;
  bool Button;  // looked for in the button set first
};

// The names are joined to the folder's path as spelled here, so where file names are
// case-sensitive a file 04o03.bmp does not count as 04o03.BMP. Faults come in the order of this
// table.
constexpr NamedBitmap kNamedBitmaps[] = {
    {"04i01.bmp", "the media bar's video button", true},
    {"04i02.bmp", "the media bar's sound button", true},
    {"04i03.bmp", "the media bar's picture button", true},
    {"04i04.bmp", "the media bar's atlas button", true},
    {"04i06.bmp", "the media bar's fact button", true},
    {"04i07.bmp", "the media bar's timeline button", true},
    {"04i05.bmp", "the main article's pronounce button", true},
    {"04i08.bmp", "the main article's related-articles button", true},
    {"04i09.bmp", "the main article's picture caption button", true},
    {"04imvfx.bmp", "the main article's video caption button", true},
    {"04isndfx.bmp", "the main article's sound caption button", true},
    {"04i11.bmp", "the play button of the video and sound frames", true},
    {"04i12.bmp", "the stop button of the video and sound frames", true},
    {"04i14.bmp", "the timeline's world button", true},
    {"04i15.bmp", "the timeline's US button", true},
    {"04i16.bmp", "the timeline's go-to-year button", true},
    {"04i17.bmp", "the go-to-year dialog's AD button", true},
    {"04i18.bmp", "the go-to-year dialog's BC button", true},
    {"00i07.bmp", "the article windows' page-up button", true},
    {"00i08.bmp", "the article windows' page-down button", true},
    {"00i09.bmp", "the dialogs' OK button", true},
    {"00i10.bmp", "the dialogs' Cancel button", true},
    {"00i11.bmp", "the caption window's close button", true},
    {"00i16.bmp", "the copy and print dialogs' article choice", true},
    {"00i17.bmp", "the copy and print dialogs' media choice", true},
    {"04o04u.bmp", "the caption text's page-up button", true},
    {"04o04d.bmp", "the caption text's page-down button", true},
    {"04o01M.bmp", "the frame of pictures and atlas maps", false},
    {"04o09.bmp", "the video frame", false},
    {"04o07.bmp", "the animation frame", false},
    {"04o08.bmp", "the slide-show frame", false},
    {"04o05.bmp", "the sound frame", false},
    {"04o06.bmp", "the fact frame", false},
    {"04o10.bmp", "the timeline frame", false},
    {"04o04.bmp", "the caption window", false},
    {"04o03.BMP", "the go-to-year dialog", false},
    {"00o05.bmp", "the copy dialog", false},
    {"00o06.bmp", "the print dialog", false},
};

// A fault for a bitmap file that is there but that the windows refuse or cannot load.
void CheckLoads(CheckContext& context, const std::string& shown, const NamedBitmap& bitmap) {
  // The refusal is asked for first, so that FileProblem is not given a file that leads out of the
  // folder or is no regular file; a refused file gives this one fault and no second.
  const std::string refused = CheckContext::ReadRefusal(context.Folder / shown);
  if (!refused.empty()) {
    context.Add(Severity::Fault, shown, 0,
                refused + ": it is not read, and " + bitmap.Shows + " would be blank");
    return;
  }
  // An empty answer counts as a bitmap that loads; any other text goes into the fault in brackets.
  const std::string problem = ZBitmapManager::FileProblem((context.Folder / shown).string());
  if (!problem.empty()) {
    context.Add(Severity::Fault, shown, 0,
                "cannot be read (" + problem + "): " + bitmap.Shows + " would be blank");
  }
}

}  // namespace

void CheckBitmaps(CheckContext& context) {
  // Without the folder one fault stands for the whole table, instead of one for each name in it.
  if (!fs::is_directory(context.Folder / kBitmaps)) {
    context.Add(Severity::Fault, std::string(kBitmaps) + "/", 0,
                "missing: every button, media frame and dialog would be blank");
    return;
  }
  const std::string set = context.ProfileValue("BMPSetNames", "Buttons");
  // An empty name must be ruled out before the folder is looked for: joined to bitmaps/ it would
  // give bitmaps/ itself, which exists, and the set would seem to be there.
  const bool setThere = !set.empty() && fs::is_directory(context.Folder / kBitmaps / set);
  if (!set.empty() && !setThere) {
    // A set without a folder does not end the check: setThere is false, so the loop looks for the
    // buttons straight in bitmaps/.
    context.AddProfileFault("BMPSetNames", "Buttons",
                            "the button set " + set + " has no folder " + kBitmaps + "/" + set +
                                ": the buttons come from " + kBitmaps + "/");
  }
  for (const NamedBitmap& bitmap : kNamedBitmaps) {
    const std::string own = std::string(kBitmaps) + "/" + bitmap.Name;
    if (bitmap.Button && setThere) {
      const std::string inSet = std::string(kBitmaps) + "/" + set + "/" + bitmap.Name;
      // The first file found is the only one checked. With a set Blue, bitmaps/Blue/04i01.bmp is
      // checked when it exists, and a damaged one is a fault even if bitmaps/04i01.bmp would load;
      // when it does not exist, bitmaps/04i01.bmp is tried.
      if (fs::exists(context.Folder / inSet)) {
        CheckLoads(context, inSet, bitmap);
        continue;
      }
    }
    // Reached by frames and dialogs, and by buttons that the set lacks; the fault names the path
    // in bitmaps/, not the one in the set.
    if (!fs::exists(context.Folder / own)) {
      context.Add(Severity::Fault, own, 0,
                  std::string("missing: ") + bitmap.Shows + " would be blank");
    } else {
      CheckLoads(context, own, bitmap);
    }
  }
}

}  // namespace contentcheck
