// What a folder holds, read folder by folder as it is asked for: for knowing that a path below it
// reaches a file or a folder through no symbolic link at all, without asking for its real name.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class LinkFreeListing {
 public:
  // `root` is an absolute path with no symbolic link in it (a real name).
  explicit LinkFreeListing(std::filesystem::path root);

  // True when `relative` ("pictures/a.bmp": names below the root, separated by single slashes)
  // names a regular file or a folder and each name on the way is a folder, none of them a
  // symbolic link. False when that cannot be known from the folders' listings (a link, a name
  // that is not there, ".", "..", a kind the listing does not give): the path may still lie
  // inside, and it is for the caller to find out.
  bool LeadsStraightTo(std::string_view relative);

 private:
  // The folders and regular files of the folder `relative` to the root, by name (true for a
  // folder); none when it cannot be read.
  using Entries = std::map<std::string, bool, std::less<>>;
  const std::optional<Entries>& Listing(std::string_view relative);

  std::filesystem::path Root;
  std::map<std::string, std::optional<Entries>, std::less<>> Listings;
};
