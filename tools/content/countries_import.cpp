/*
 * Turns two unpacked data packages, world-countries and flag-icons, into source files for the
 * content build: two articles for each country, a flag where one is found, a map, a spoken name
 * and the catalogue items that describe them. The work runs in passes. The first reads the
 * countries and sorts them, the second puts them on one map and indexes them by code, the third
 * gives out tags and sequence numbers, and the last writes. Each pass needs the one before it to
 * have covered the whole list.
 */
#include "countries_import.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string_view>

#include "country_map.h"
#include "png_writer.h"
#include "source_text.h"
#include "source_work.h"
#include "spoken_name.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kImportName = "countries";
constexpr const char* kCode = "COUNTRIES";
constexpr const char* kFacts = "ALMA";  // the almanac: facts, not related articles
constexpr const char* kHeader = "headers/countries.hdr";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string(), 0, "cannot read the file");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

json ReadJson(const fs::path& file) {
  try {
    // Only the parser's own errors are turned into SourceError here; the one ReadFile throws for a
    // file it cannot open passes through.
    return json::parse(ReadFile(file));
  } catch (const json::exception& e) {
    throw SourceError(file.string(), 0, std::string("not valid JSON: ") + e.what());
  }
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The value of an object's key; null when it has none.
const json& Field(const json& object, const char* key) {
  // Static, because the caller gets a reference. A null json has size 0 and loops over it make no
  // pass, so Read can walk a missing list or object without a check of its own.
  static const json kNone;
  if (!object.is_object()) return kNone;
  const auto found = object.find(key);
  return found == object.end() ? kNone : *found;
}

std::string Text(const json& value, const char* key) {
  // find gives end() for a value that is no object, so the result is an empty string for null, for
  // a missing key and for a value that is not a string.
  const auto found = value.find(key);
  return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string Joined(const std::vector<std::string>& parts, const char* between = ", ") {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

// "83,871 km²", or "34.2 km²".
std::string Area(double area) {
  const long whole = std::lround(std::floor(area));
  std::string digits = std::to_string(whole);
  // Commas go in from the right, so the positions further left stay valid: 1234567 has 7 digits,
  // takes one at 4 and one at 1, and becomes 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  const long tenth = std::lround((area - static_cast<double>(whole)) * 10);
  if (tenth > 0 && tenth < 10) digits += "." + std::to_string(tenth);
  return digits + " km²";
}

// One country as the package gives it.
struct Country {
  std::string Code;   // cca3, "AUT"
  std::string Code2;  // cca2, "AT"
  std::string Name, Official, Region, Subregion, Capital;
  std::vector<std::string> Natives, Languages, Currencies, Borders, Domains;
  std::string Calling;
  double Area = 0;
  bool Landlocked = false;
  PointF Centre;
  // Its articles.
  std::string Tag;
  // Sequence numbers of the country article, under Tag, and of its facts article, under kFacts.
  int SeqNum = 0, FactSeqNum = 0;
  // What MapWorld::Add returned for the country; Draw is given these values, not positions in the
  // sorted list.
  std::size_t OnMap = 0;
};

Country Read(const json& entry) {
  Country c;
  c.Code = Text(entry, "cca3");
  c.Code2 = Text(entry, "cca2");
  const json& name = Field(entry, "name");
  c.Name = Text(name, "common");
  c.Official = Text(name, "official");
  for (const auto& [language, native] : Field(name, "native").items()) {
    const std::string text = Text(native, "common");
    if (!text.empty() && text != c.Name &&
        std::find(c.Natives.begin(), c.Natives.end(), text) == c.Natives.end())
      c.Natives.push_back(text);
  }
  c.Region = Text(entry, "region");
  c.Subregion = Text(entry, "subregion");
  for (const json& capital : Field(entry, "capital"))
    if (capital.is_string())
      c.Capital += (c.Capital.empty() ? "" : ", ") + capital.get<std::string>();
  for (const auto& [code, language] : Field(entry, "languages").items())
    if (language.is_string()) c.Languages.push_back(language.get<std::string>());
  for (const auto& [code, currency] : Field(entry, "currencies").items()) {
    const std::string symbol = Text(currency, "symbol");
    c.Currencies.push_back(Text(currency, "name") + " (" + code +
                           (symbol.empty() ? "" : ", " + symbol) + ")");
  }
  for (const json& border : Field(entry, "borders"))
    if (border.is_string()) c.Borders.push_back(border.get<std::string>());
  for (const json& domain : Field(entry, "tld"))
    if (domain.is_string()) c.Domains.push_back(domain.get<std::string>());
  const json& idd = Field(entry, "idd");
  const json& suffixes = Field(idd, "suffixes");
  // Only a single suffix completes the number: root "+4" with "3" gives "+43". With several there
  // is no one code for the country, so the root stands alone.
  if (suffixes.size() == 1 && suffixes[0].is_string())
    c.Calling = Text(idd, "root") + suffixes[0].get<std::string>();
  else
    c.Calling = Text(idd, "root");
  if (const auto area = entry.find("area"); area != entry.end() && area->is_number())
    c.Area = area->get<double>();
  c.Landlocked = entry.value("landlocked", false);
  const json& latlng = Field(entry, "latlng");
  // The package lists latitude first, while the map's points have longitude first, so [47, 13]
  // becomes {13, 47}, in line with the GeoJSON points read by Outline.
  if (latlng.size() == 2 && latlng[0].is_number() && latlng[1].is_number())
    c.Centre = {latlng[1].get<double>(), latlng[0].get<double>()};
  return c;
}

// The rings of a GeoJSON file's polygons and multi-polygons.
std::vector<std::vector<PointF>> Outline(const fs::path& file) {
  std::vector<std::vector<PointF>> rings;
  // A country without an outline file gets no rings but is still added to the map with its centre.
  if (!fs::exists(file)) return rings;
  const json geo = ReadJson(file);
  auto ring = [&](const json& points) {
    std::vector<PointF> out;
    for (const json& p : points)
      if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
        out.push_back({p[0].get<double>(), p[1].get<double>()});
    rings.push_back(std::move(out));
  };
  for (const json& feature : Field(geo, "features")) {
    const json& geometry = Field(feature, "geometry");
    if (!geometry.is_object()) continue;
    const std::string type = Text(geometry, "type");
    const json& coordinates = Field(geometry, "coordinates");
    // A Polygon's coordinates are a list of rings; a MultiPolygon has one more level, a list of
    // such lists. Both end in one flat list, so holes and separate islands are not told apart from
    // here on.
    if (type == "Polygon") {
      for (const json& r : coordinates) ring(r);
    } else if (type == "MultiPolygon") {
      for (const json& polygon : coordinates)
        for (const json& r : polygon) ring(r);
    }
  }
  return rings;
}

std::string Continent(const Country& c) {
  // The region becomes part of a tag: "North America" would give north-america, and an empty
  // region gives other.
  std::string continent = Lower(c.Region.empty() ? "other" : c.Region);
  std::replace(continent.begin(), continent.end(), ' ', '-');
  return continent;
}

std::string Id(const Country& c, const char* what) {
  // Austria's flag gets country-aut-flag. The prefix is the one ImportCountries hands to
  // ReplaceCatalogueItems, so the two must change together.
  return "country-" + Lower(c.Code) + "-" + what;
}

std::string PackageLine(const fs::path& package, const char* what, const char* licence) {
  const json about = ReadJson(package / "package.json");
  return what + std::string(": ") + Text(about, "name") + " " + Text(about, "version") + " (" +
         licence + ")";
}

}  // namespace

void ImportCountries(const std::string& packagesFolder, const std::string& source) {
  const fs::path packages(packagesFolder);
  const fs::path countriesPackage = packages / "world-countries";
  const fs::path flagsPackage = packages / "flag-icons";
  const json list = ReadJson(countriesPackage / "countries.json");
  if (!list.is_array())
    throw SourceError((countriesPackage / "countries.json").string(), 0,
                      "expected a list of countries");

  std::vector<Country> countries;
  for (const json& entry : list) {
    Country c = Read(entry);
    // The code names the country's files and catalogue ids and the name its articles, so an entry
    // that lacks either is passed over.
    if (!c.Code.empty() && !c.Name.empty()) countries.push_back(std::move(c));
  }
  // The order must be final here: byCode holds positions in this vector, and a later sort would
  // make them point at other countries.
  std::sort(countries.begin(), countries.end(),
            [](const Country& a, const Country& b) { return a.Name < b.Name; });
  std::map<std::string, std::size_t> byCode;
  MapWorld world;
  for (std::size_t i = 0; i < countries.size(); ++i) {
    byCode[countries[i].Code] = i;
    countries[i].OnMap =
        world.Add(countries[i].Name, countries[i].Centre,
                  Outline(countriesPackage / "data" / (Lower(countries[i].Code) + ".geo.json")));
  }

  SourceWork work(source, kImportName);
  const std::string header = "From the Desk of\nThe countries of the world\n" +
                             PackageLine(countriesPackage, "Countries and outlines", "ODbL 1.0") +
                             "; " + PackageLine(flagsPackage, "flags", "MIT") + "\n\n" +
                             ReadFile(countriesPackage / "LICENSE") + "\n\n" +
                             ReadFile(flagsPackage / "LICENSE");
  work.WriteFile(kHeader, header);
  // Countries of one region share a tag, so the set ends up with one tag per region.
  std::set<std::string> tags;
  // A pass of its own, because an article names its neighbours by tag and number and a neighbour
  // may come later in the list: Austria's article refers to Germany's, which is written after it.
  for (Country& c : countries) {
    c.Tag = std::string("[") + kCode + ":" + Continent(c) + "]";
    c.SeqNum = work.NextSeqNum(c.Tag);
    c.FactSeqNum = work.NextSeqNum(kFacts);
    tags.insert(c.Tag);
  }

  Speaker speaker;
  std::string catalogue;
  for (const Country& c : countries) {
    const std::string self = ArticleReference(c.Tag, c.SeqNum);
    ArticleDraft article;
    article.Name = work.FreeName(c.Name, "country");
    article.Number = work.NextNumber();
    article.Tag = c.Tag;
    article.SeqNum = c.SeqNum;
    article.Title = c.Name;
    article.Copyright = kHeader;

    const fs::path flag = flagsPackage / "flags/4x3" / (Lower(c.Code2) + ".svg");
    // An empty cca2 would make the file name just ".svg", so it is tested too. Without a flag file
    // the country gets neither the catalogue item nor the media entry.
    if (!c.Code2.empty() && fs::is_regular_file(flag)) {
      const std::string file = "pictures/flags/" + Lower(c.Code) + ".svg";
      // The content build copies what lies under files/ to the top of the content folder, so the
      // catalogue names the picture without that prefix.
      work.WriteFile("files/" + file, ReadFile(flag));
      catalogue += "[" + Id(c, "flag") + "]\ntype: FLAG\nfile: " + file +
                   "\ncaption: The flag of " + c.Name +
                   ".\ncredit: Flag from flag-icons (MIT licence).\narticle: " + self + "\n\n";
      article.Media.push_back(
          {"FLAG", "The flag of " + c.Name, "id=" + Id(c, "flag") + " md=FLAG viewer=5"});
    }
    std::vector<std::size_t> neighbours;
    for (const std::string& border : c.Borders)
      if (const auto found = byCode.find(border); found != byCode.end())
        neighbours.push_back(countries[found->second].OnMap);
    // PNG keeps a map's few flat colours in a tenth of a BMP's bytes.
    const std::string map = "maps/countries/" + Lower(c.Code) + ".png";
    const std::vector<std::uint8_t> png = EncodePng(world.Draw(c.OnMap, neighbours, c.Capital));
    work.WriteFile("files/" + map,
                   std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    catalogue += "[" + Id(c, "map") + "]\ntype: ATLS\nfile: " + map + "\ncaption: " + c.Name +
                 (neighbours.empty() ? "" : " and its neighbours") +
                 "; the marker stands at its centre.\ncredit: Map drawn from the outlines of "
                 "world-countries (ODbL).\narticle: " +
                 self + "\n\n";
    article.Media.push_back(
        {"ATLS", "Map of " + c.Name, "id=" + Id(c, "map") + " md=ATLS viewer=5"});
    article.Media.push_back({"ART", c.Name + ": facts", ArticleReference(kFacts, c.FactSeqNum)});
    const std::vector<std::uint8_t> wav = speaker.Say(c.Name);
    // The BITE item below names its sound without an extension: AUT in external and
    // sounds/countries in dir stand for sounds/countries/AUT.WAV, so the file name and the item
    // must agree.
    work.WriteFile("files/sounds/countries/" + Upper(c.Code) + ".WAV",
                   std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    catalogue += "[" + Id(c, "say") + "]\ntype: BITE\nexternal: " + Upper(c.Code) +
                 "\ndir: sounds/countries\n\n";
    article.Media.push_back(
        {"BITE", c.Name + " spoken", "id=" + Id(c, "say") + " md=BITE viewer=5"});
    std::vector<std::string> neighbourNames;
    for (const std::string& border : c.Borders) {
      const auto found = byCode.find(border);
      if (found == byCode.end()) continue;
      const Country& other = countries[found->second];
      neighbourNames.push_back(other.Name);
      article.Media.push_back({"ART", other.Name, ArticleReference(other.Tag, other.SeqNum)});
    }

    std::string opening = c.Name;
    if (!c.Official.empty() && c.Official != c.Name) opening += ", officially " + c.Official;
    if (!c.Natives.empty()) opening += " (" + Joined(c.Natives) + ")";
    // With a subregion this reads "is a country of Central Europe, Europe."; without one, the
    // region stands alone.
    opening += ", is a country of " +
               (c.Subregion.empty() ? c.Region : c.Subregion + ", " + c.Region) + ".";
    article.Paragraphs.push_back(opening);
    if (!c.Capital.empty()) article.Paragraphs.push_back("Its capital is " + c.Capital + ".");
    if (!c.Languages.empty())
      article.Paragraphs.push_back("Languages: " + Joined(c.Languages) + ".");
    if (!c.Currencies.empty())
      article.Paragraphs.push_back("Currencies: " + Joined(c.Currencies) + ".");
    if (c.Area > 0) article.Paragraphs.push_back("Area: " + Area(c.Area) + ".");
    article.Paragraphs.push_back(
        neighbourNames.empty()
            ? std::string(c.Landlocked ? "It is landlocked." : "It has no land borders.")
            : "Neighbours: " + Joined(neighbourNames) + "." +
                  (c.Landlocked ? " It is landlocked." : ""));
    work.WriteArticle(article);

    ArticleDraft fact;
    fact.Name = work.FreeName(c.Name + ": facts", "country");
    fact.Number = work.NextNumber();
    fact.Tag = kFacts;
    fact.SeqNum = c.FactSeqNum;
    fact.Title = c.Name + ": facts";
    fact.Copyright = kHeader;
    fact.Media.push_back({"ART", c.Name, self});
    // An empty value means there is nothing to say and its line is left out below, which is why an
    // area of 0 becomes an empty string. Landlocked is never empty, so the article has at least
    // one paragraph.
    const std::pair<const char*, std::string> figures[] = {
        {"Official name", c.Official},
        {"Capital", c.Capital},
        {"Continent", c.Region},
        {"Region", c.Subregion},
        {"Area", c.Area > 0 ? Area(c.Area) : std::string()},
        {"Languages", Joined(c.Languages)},
        {"Currencies", Joined(c.Currencies)},
        {"Calling code", c.Calling},
        {"Internet domain", Joined(c.Domains)},
        {"Landlocked", c.Landlocked ? "yes" : "no"},
    };
    for (const auto& [figure, value] : figures)
      if (!value.empty()) fact.Paragraphs.push_back(std::string(figure) + ": " + value);
    work.WriteArticle(fact);
  }
  // The items of all countries go over in one call, together with the prefix that Id gives each of
  // them.
  work.ReplaceCatalogueItems("country-", catalogue);
  work.AddDatabase(kCode, "Countries", tags);
  // The facts stand on a shelf of their own in the library view, named as a reader names them.
  work.AddDatabase(kFacts, "Country facts", {});
  work.Finish();
}
