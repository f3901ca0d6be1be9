// What the host calls a thing it shows, in its lists (bookmarks, the window's history): the
// title of the article a command string names; for a media item, its title in the first
// article that lists it, with that article's title ("Flag of France (Flags)"); otherwise the
// command string itself.
#pragma once

#include <string>

std::string ItemTitle(const std::string& command);
