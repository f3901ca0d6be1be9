// `mxcontent import countries PACKAGES SOURCE`: an article per country of the world-countries
// package (PACKAGES/world-countries), with its flag from the flag-icons package
// (PACKAGES/flag-icons) as an SVG picture, its map drawn from the outlines, its figures as a fact,
// its name spoken, its neighbours as related articles, and its continent as its database.
#pragma once

#include <string>

void ImportCountries(const std::string& packages, const std::string& source);
