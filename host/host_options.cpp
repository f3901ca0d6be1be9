/*
 * Turns the command line into a HostOptions and supplies the help text. The arguments are walked
 * once from left to right, and each is tried as a text option from a table, then as a start flag,
 * a number option and a mode word. Options may stand before or after the mode. A value is taken
 * from the same argument or the next one, which moves the loop's index on. The first bad argument
 * throws, so no partly filled result reaches the caller.
 */
#include "host_options.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

// Ties the spelling of an option to the HostOptions string it fills, through a pointer to member,
// so that another option with a text value needs only its field and a row in the table.
struct ValueOption {
  std::string_view Name;
  std::string HostOptions::*Field;
};

constexpr std::array kPathOptions = {
    ValueOption{"--content", &HostOptions::ContentDir},
    ValueOption{"--profile", &HostOptions::ProfilePath},
    ValueOption{"--shots", &HostOptions::ShotsDir},
    ValueOption{"--docs", &HostOptions::DocsDir},
    ValueOption{"--module", &HostOptions::ModulePath},
    ValueOption{"--script", &HostOptions::Script},
    ValueOption{"--print", &HostOptions::PrintDir},
    ValueOption{"--pdf-folder", &HostOptions::PdfFolder},
};

template <typename Number>
Number ParsePositive(std::string_view option, const std::string& text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: from_chars skips no leading blanks, takes no plus sign and
  // stops at the first character that does not fit. So "12" gives 12, while "12x", "+12", "0" and
  // an int too large to hold all throw. "1.5" is good for --seconds but not for --frames, where
  // parsing stops at the point.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value <= 0) {
    throw std::invalid_argument(std::string(option) + " needs a positive number, not \"" + text +
                                "\"");
  }
  return value;
}

// Splits "--name=value" and "--name value" alike; advances i past the value.
std::string TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name) {
  const std::string& arg = args[i];
  // Relies on Matches having found '=' right after the name. For "--frames=5" the name has 8
  // characters, so the value starts at 9 and is "5"; "--frames=" gives an empty value, which
  // ParsePositive refuses but a text option stores.
  if (arg.size() > name.size()) return arg.substr(name.size() + 1);
  if (i + 1 == args.size()) throw std::invalid_argument(std::string(name) + " needs a value");
  // The next argument is the value whatever it looks like: "--shots --docs" makes "--docs" the
  // folder.
  return args[++i];
}

// A longer word that merely begins with the name is no match, so "--profiles" is not taken for
// --profile and ends as an unknown option.
bool Matches(const std::string& arg, std::string_view name) {
  return arg == name ||
         (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

}  // namespace

HostOptions ParseHostOptions(const std::vector<std::string>& args) {
  HostOptions options;
  // Set by the first run or tour. A second mode word, as in "tour run x", then falls through to
  // the unexpected-argument error.
  bool modeGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // This stays bound to the option itself when TakeValue moves i on, so the remaining rows of
    // the table are compared with the option and not with its value.
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Help replaces a mode given before it, and what follows is not looked at; an error earlier
      // on the line is thrown first.
      options.Mode = HostMode::Help;
      return options;
    }
    bool known = false;
    for (const ValueOption& option : kPathOptions) {
      if (Matches(arg, option.Name)) {
        // The last one given wins. The file after run fills the same field as --script, so "run a
        // --script b" leaves b.
        options.*option.Field = TakeValue(args, i, option.Name);
        known = true;
      }
    }
    if (known) continue;
    if (arg == "--start" || arg == "--no-start") {
      // Without either flag the optional stays unset, which the modes can tell apart from a plain
      // no.
      options.StartArticle = arg == "--start";
    } else if (Matches(arg, "--frames")) {
      options.Frames = ParsePositive<int>("--frames", TakeValue(args, i, "--frames"));
    } else if (Matches(arg, "--seconds")) {
      options.Seconds = ParsePositive<double>("--seconds", TakeValue(args, i, "--seconds"));
    } else if (arg.starts_with("--")) {
      // Reached only after all known options were tried. A word with a single dash, such as "-x",
      // goes on to the last branch instead.
      throw std::invalid_argument("unknown option " + arg);
    } else if (!modeGiven && arg == "run") {
      if (i + 1 == args.size()) throw std::invalid_argument("run needs a scenario file");
      options.Mode = HostMode::Run;
      // Taken as it stands, so "-" passes here, and an option placed directly after run would be
      // read as the script's name.
      options.Script = args[++i];
      modeGiven = true;
    } else if (!modeGiven && arg == "tour") {
      options.Mode = HostMode::Tour;
      modeGiven = true;
    } else {
      throw std::invalid_argument("unexpected argument " + arg);
    }
  }
  return options;
}

// Nothing ties this text to the parser, so an option added or changed there has to be changed here
// by hand. The raw string keeps its line breaks and blanks exactly as typed, and being a literal
// it is never freed by the caller.
const char* HostHelpText() {
  return R"(mxhost: the host program of the article-media module.

Usage:
  mxhost [OPTIONS]             open the host in a real window. The window shows the screen;
                               pointer and keys go to the windows in it. Without a display it
                               says so and exits with status 3 (an off-screen SDL video driver
                               is used only when SDL_VIDEODRIVER names it). The window may
                               be resized, F11 fills the screen, F1 lists every key.
  mxhost run SCRIPT [OPTIONS]  run a scenario headless and print its trace on standard output
                               (SCRIPT "-" reads standard input). The exit status is 1 when a
                               line of the scenario gave an error, 2 when nothing could run.
  mxhost tour [OPTIONS]        run the built-in tour over the sample content and write its
                               screenshots (PNG) into --shots DIR or a new folder it names.
  mxhost --help                this text.

Options:
  --content DIR    the reference work to show (default: the sample work, built or installed
                   with mxhost). The host reads it in place and writes only into a scratch
                   folder of its own, so that no run changes DIR. It is checked first: a
                   folder that is no content folder stops the host; other faults are listed
                   and the host goes on.
  --profile FILE   the profile to read and write, the bookmarks beside it (made from the
                   content's profile.ini when there is no such file). Default: in the window,
                   the reader's own folder, $XDG_CONFIG_HOME/mxhost/WORK (~/.config/mxhost/WORK),
                   made at the first start, where the window also keeps the article and page
                   shown and its history for the next start; for `run` and `tour`, the
                   scratch copy of the content's profile.ini.
  --shots DIR      where `shot` writes relative file names (default: the current folder for
                   `run`, a new folder for `tour`).
  --docs DIR       where `docshot` writes the screenshots that the documentation shows (make
                   tour: docs/tour); without it `docshot` writes nothing.
  --module PATH    the module to load (default: the module built or installed with mxhost).
  --print DIR      where print jobs go (their text files and PDFs), kept there and named on
                   the status line under DIR as given (default: the run's scratch folder,
                   removed at the end; in the tour print/ beside the screenshots).
  --pdf-folder DIR in the window: save each print job's PDF in DIR. Without it (and without
                   --print) the window sends each job to the default printer when one is set
                   up (CUPS), and otherwise saves its PDF in the documents folder
                   (xdg-user-dir DOCUMENTS, else ~/Documents); a saved PDF never replaces a
                   file. The status line says where each job went.
  --start          open the work's first article (the lowest number) at start. The window
                   does so unless it runs a --script, the tour always; `run` only with --start.
  --no-start       start with no article shown.
  --script FILE    in the window: run this scenario first, then hand over to the user; the
                   exit status is 1 when a line of it gave an error.
  --frames N       in the window: close after N frames.
  --seconds S      in the window: close after S seconds.

The scenario language and the trace format are described in docs/scenarios.md.
)";
}
