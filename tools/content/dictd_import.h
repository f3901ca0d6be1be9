// `mxcontent import dictd DATABASE SOURCE`: one article per headword of a dictd database, its
// cross references to entries of the same database as related articles, its category as the
// article's database tag, and the database's own copyright and licence as the print header.
#pragma once

#include <string>

// Gives the bytes of text read from the database.
std::size_t ImportDictd(const std::string& database, const std::string& source);
