// The reader's own folder: where the window keeps a reader's profile, bookmarks and place between
// runs, by the XDG base-directory rules: $XDG_CONFIG_HOME/mxhost (~/.config/mxhost without it),
// one folder in it for each content folder, made from the content's profile.ini at the first
// start. Headless runs and the tour never use it.
#pragma once

#include <filesystem>
#include <string>

// What the window uses for a reader. A folder that cannot be written (or holds something else
// in place of the profile) is named in `Problem`: its files are then read but changed only in
// the run's scratch folder (`Seed`), so that the session goes on in memory.
struct ReaderPlace {
  std::filesystem::path Profile;  // the profile to read and write; empty: the run's own copy
  std::filesystem::path Session;  // where the place is kept (session_file.h); empty: nowhere
  std::filesystem::path Seed;     // a folder to copy the reader's files from; empty: none
  std::string Problem;            // for the status line at start; empty when all is well
};

// $XDG_CONFIG_HOME/mxhost/NAME, NAME the content folder's own name and a digest of its full
// path, so that two works of one name keep apart; empty (with `problem` set) when neither
// XDG_CONFIG_HOME (an absolute path) nor HOME names a folder.
std::filesystem::path ReaderFolderFor(const std::filesystem::path& content, std::string& problem);

// Makes `profile` and its folders, from the content's profile.ini, when there is no such file;
// "" when it is there then, else why not.
std::string MakeProfileFrom(const std::filesystem::path& profile,
                            const std::filesystem::path& content);

// The reader's folder for `content`, made at the first start.
ReaderPlace ChooseReaderPlace(const std::filesystem::path& content);
