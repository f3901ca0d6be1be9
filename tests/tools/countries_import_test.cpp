// `mxcontent import countries PACKAGES SOURCE` on two made-up countries, written by the test as
// the npm packages world-countries and flag-icons lay them out: their articles and facts, the
// flag, the map drawn from the outlines, the spoken name, and a work that `mxcontent check`
// passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "platform/gdi/png.h"
#include "program_run.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"

namespace {

namespace fs = std::filesystem;

// Two countries side by side across the 10th meridian, each a square of outline.
constexpr const char* kCountries = R"([
 {"name": {"common": "Northland", "official": "Kingdom of Northland",
           "native": {"nor": {"common": "Nordland", "official": "Kongeriket Nordland"}}},
  "tld": [".xn"], "cca2": "XN", "cca3": "XNO", "idd": {"root": "+9", "suffixes": ["9"]},
  "currencies": {"XNK": {"name": "Northland krone", "symbol": "kr"}}, "capital": ["Frostby"],
  "region": "Europe", "subregion": "Northern Europe", "languages": {"nor": "Northlandic"},
  "latlng": [50, 5], "landlocked": true, "borders": ["XSO"], "area": 123456.7},
 {"name": {"common": "Southland", "official": "Republic of Southland", "native": {}},
  "tld": [".xs"], "cca2": "XS", "cca3": "XSO", "idd": {"root": "+9", "suffixes": ["8"]},
  "currencies": {}, "capital": ["Sunport"], "region": "Europe", "subregion": "Southern Europe",
  "languages": {}, "latlng": [50, 15], "landlocked": false, "borders": ["XNO"], "area": 800}
])";

// Builds one GeoJSON feature whose ring runs between the 47th and 53rd parallels: Square(0, 10)
// goes (0,47), (10,47), (10,53), (0,53) and back to (0,47). GeoJSON wants the first point repeated
// at the end of a ring. std::to_string writes the degrees as 0.000000 and 10.000000, which JSON
// reads as the same numbers.
std::string Square(double west, double east) {
  return R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
         R"("geometry":{"type":"Polygon","coordinates":[[[)" +
         std::to_string(west) + ",47],[" + std::to_string(east) + ",47],[" + std::to_string(east) +
         ",53],[" + std::to_string(west) + ",53],[" + std::to_string(west) + ",47]]]}}]}";
}

// An ofstream makes no folders, so the parents are made first. The stream is a temporary that
// closes at the end of its statement, so the text is written out before a program is run. A second
// call for the same file replaces its text, which the test of the broken list relies on.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The file names carry the codes of kCountries in small letters: cca3 names an outline (XNO,
// xno.geo.json) and cca2 a flag (XN, xn.svg). A country added to the list needs its outline here
// and its code in the loop below to have the same inputs as these two.
void WritePackages(const fs::path& packages) {
  Write(packages / "world-countries/countries.json", kCountries);
  Write(packages / "world-countries/data/xno.geo.json", Square(0, 10));
  Write(packages / "world-countries/data/xso.geo.json", Square(10, 20));
  Write(packages / "world-countries/package.json",
        R"({"name": "world-countries", "version": "9.9.9"})");
  Write(packages / "world-countries/LICENSE", "Open Database License for the test's countries.\n");
  Write(packages / "flag-icons/package.json", R"({"name": "flag-icons", "version": "1.2.3"})");
  Write(packages / "flag-icons/LICENSE", "MIT licence for the test's flags.\n");
  for (const char* code : {"xn", "xs"}) {
    Write(
        packages / "flag-icons/flags/4x3" / (std::string(code) + ".svg"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 480">)"
        R"(<path fill="#c8102e" d="M0 0h640v480H0z"/><path fill="#fff" d="M0 160h640v160H0z"/></svg>)");
  }
}

class CountriesImport : public ::testing::Test {
 protected:
  void SetUp() override { WritePackages(Packages); }

  // Stays above the two paths: members are initialised in the order of their declaration, and both
  // paths call Scratch.Folder().
  ScratchFolder Scratch;
  const fs::path Packages = Scratch.Folder() / "packages";
  // Only a path; the fixture does not create the folder, so its absence after a refused import
  // shows that nothing was written.
  const fs::path Source = Scratch.Folder() / "work";
};

TEST_F(CountriesImport, WritesEachCountryWithItsFlagMapFactsSpokenNameAndNeighbours) {
  const ProgramRun run =
      RunProgram("mxcontent", {"import", "countries", Packages.string(), Source.string()});
  ASSERT_EQ(run.Status, 0) << run.Errors;
  const std::map<std::string, std::string> articles = ArticlesByName(Source);
  ASSERT_EQ(articles.size(), 5u) << "two countries, their facts and the About article";

  // The whole article is compared, so the order of its lines counts too. The border code XSO has
  // become the name Southland, the area 123456.7 has gained a thousands comma, and the first
  // sentence joins subregion and region.
  EXPECT_EQ(articles.at("Northland"),
            "Name: Northland\nNumber: 1\nTag: [COUNTRIES:europe]\nSeqNum: 1\nTitle: Northland\n"
            "Copyright: headers/countries.hdr\n\n[media]\n"
            "FLAG | The flag of Northland | id=country-xno-flag md=FLAG viewer=5\n"
            "ATLS | Map of Northland | id=country-xno-map md=ATLS viewer=5\n"
            "ART | Northland: facts | tag=ALMA seqnum=1 viewer=4\n"
            "BITE | Northland spoken | id=country-xno-say md=BITE viewer=5\n"
            "ART | Southland | tag=[COUNTRIES:europe] seqnum=2 viewer=4\n\n[text]\n"
            "Northland, officially Kingdom of Northland (Nordland), is a country of Northern "
            "Europe, Europe.\n\nIts capital is Frostby.\n\nLanguages: Northlandic.\n\n"
            "Currencies: Northland krone (XNK, kr).\n\nArea: 123,456.7 km².\n\n"
            "Neighbours: Southland. It is landlocked.\n");
  const std::string& facts = articles.at("Northland: facts");
  EXPECT_NE(facts.find("Tag: ALMA\nSeqNum: 1\n"), std::string::npos) << facts;
  EXPECT_NE(facts.find("[media]\nART | Northland | tag=[COUNTRIES:europe] seqnum=1 viewer=4\n"),
            std::string::npos);
  EXPECT_NE(facts.find("Capital: Frostby\n\nContinent: Europe\n\nRegion: Northern Europe\n\n"
                       "Area: 123,456.7 km²\n"),
            std::string::npos);
  // The calling code is the idd root "+9" followed by the suffix "9".
  EXPECT_NE(facts.find("Calling code: +99\n\nInternet domain: .xn\n\nLandlocked: yes\n"),
            std::string::npos);
  EXPECT_NE(ReadText(Source / "profile.ini").find("DisplayDB=[COUNTRIES:europe]"),
            std::string::npos);
  EXPECT_NE(ReadText(Source / "profile.ini").find("COUNTRIES=Countries\nALMA=Country facts\n"),
            std::string::npos)
      << "the library's names";
  EXPECT_NE(articles.at("About this work").find("Countries: The countries of the world."),
            std::string::npos);
  EXPECT_EQ(articles.at("About this work").find("Country facts"), std::string::npos)
      << "the facts' source is the countries'";

  // The map: Northland stressed on the left, its neighbour to the right, the sea around them,
  // and the marker at Northland's centre.
  Surface map;
  ASSERT_TRUE(ReadPng((Source / "files/maps/countries/xno.png").string(), map));
  EXPECT_EQ(map.Width(), 480);
  EXPECT_EQ(map.Height(), 360);
  // The marker at (240, 180) is the middle of the 480 by 360 picture, so the map is centred on
  // Northland's latlng. This pixel lies 110 to the left and 60 below, clear of the marker; x 420
  // is past the shared 10th meridian, and y 10 is north of the 53rd parallel, where both squares
  // end.
  EXPECT_EQ(map.Get(130, 240), 0xF2B866u) << "the country";
  EXPECT_EQ(map.Get(420, 240), 0xDBE6C2u) << "its neighbour";
  EXPECT_EQ(map.Get(240, 10), 0xA8CCE8u) << "the sea";
  EXPECT_EQ(map.Get(240, 180), 0xCC1414u) << "the marker";

  const std::optional<wave_test::PlainWave> spoken =
      wave_test::ReadPlainWave(Source / "files/sounds/countries/XNO.WAV");
  ASSERT_TRUE(spoken);
  // With one channel, Rate * 0.3 is three tenths of a second: 6,615 samples at a rate of 22,050.
  // Length alone would let silence pass, so the next check wants a sample beyond 1000 of the
  // 32,767 that 16 bits allow.
  EXPECT_GT(spoken->Samples.size(), spoken->Rate * 0.3) << "the name is spoken";
  EXPECT_TRUE(std::any_of(spoken->Samples.begin(), spoken->Samples.end(),
                          [](std::int16_t s) { return std::abs(s) > 1000; }));
  EXPECT_EQ(ReadText(Source / "files/pictures/flags/xno.svg").substr(0, 4), "<svg");

  const fs::path out = Scratch.Folder() / "built";
  const ProgramRun build =
      RunProgram("mxcontent", {"build", "--strict", Source.string(), out.string()});
  EXPECT_EQ(build.Status, 0) << build.Out << build.Errors;
  const ProgramRun check = RunProgram("mxcontent", {"check", out.string()});
  EXPECT_EQ(check.Status, 0) << check.Out;
  // Silence is asked for besides status 0, so a remark that leaves the status at 0 fails the test
  // as well.
  EXPECT_EQ(check.Out, "");
}

TEST_F(CountriesImport, RefusesAListThatIsNoJson) {
  // Replaces the list from SetUp with text that breaks off after a key's colon. The outlines and
  // flags stay as they were, so the refusal can be put down to the list.
  Write(Packages / "world-countries/countries.json", "[{\"name\": ");
  const ProgramRun run =
      RunProgram("mxcontent", {"import", "countries", Packages.string(), Source.string()});
  EXPECT_EQ(run.Status, 1);
  // Position 0 means that the message starts with this text; what follows it, such as details of
  // the parse error, is left open.
  EXPECT_EQ(run.Errors.find("mxcontent: " + (Packages / "world-countries/countries.json").string() +
                            ": not valid JSON"),
            0u)
      << run.Errors;
  EXPECT_FALSE(fs::exists(Source));
}

}  // namespace
