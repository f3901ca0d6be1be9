#include "timeline/timeline_index.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "index_file_writer.h"
#include "platform/settings/cd_path.h"
#include "support/scratch_folder.h"

namespace {

using testing_index::Bytes;
using testing_index::Event;
using testing_index::IndexBytes;

class TimelineIndexTest : public ::testing::Test {
 protected:
  // Returns what ReadIndexFile returns, which the tests expect to be the number of events, or 0
  // when nothing loads.
  int Load(const std::vector<Event>& events) { return LoadBytes(IndexBytes(events)); }
  int LoadBytes(const std::string& bytes) {
    // Each load overwrites the same scratch file, so a test can load several files in turn.
    return ReadIndexFile(Data, Scratch.Write("index.tmx", bytes).c_str());
  }
  // The index of an event found, -1 for null.
  long IndexOf(const TimelineEvent* e) const { return e ? e - Data.Events.get() : -1; }

  ScratchFolder Scratch;
  // Kept across the loads of a test, so anything left from an earlier load would show in the later
  // checks.
  MxTimelineData Data;
};

// Both searches are called as well, since they must cope with null arrays after a failed load.
void ExpectEmpty(const MxTimelineData& data) {
  EXPECT_EQ(data.Count, 0);
  EXPECT_EQ(data.Events, nullptr);
  EXPECT_EQ(data.NamePool, nullptr);
  EXPECT_EQ(FindByYear(data, 100.0f), nullptr);
  EXPECT_EQ(FindByName(data, "Anything"), nullptr);
}

TEST_F(TimelineIndexTest, ReadsPositionsYearsAndNamesOfEveryEvent) {
  // 65535 is the largest 16-bit position, and -3000.5 is exact as a float, so the plain comparison
  // holds. The empty name still takes its zero byte in the pool: "Pyramids" is at 0, the empty
  // name at 9 and "Moon" at 10.
  ASSERT_EQ(
      Load({{7, 65535, -3000.5f, "Pyramids"}, {1, 2, 1066.0f, ""}, {300, 4, 1969.0f, "Moon"}}), 3);
  ASSERT_EQ(Data.Count, 3);
  const TimelineEvent* e = Data.Events.get();
  EXPECT_EQ(e[0].Position1, 7);
  EXPECT_EQ(e[0].Position2, 65535);
  EXPECT_EQ(e[0].Year, -3000.5f);
  EXPECT_STREQ(Data.Name(e[0]), "Pyramids");
  EXPECT_STREQ(Data.Name(e[1]), "");
  EXPECT_EQ(e[2].Position1, 300);
  EXPECT_EQ(e[2].Position2, 4);
  EXPECT_STREQ(Data.Name(e[2]), "Moon");
}

TEST_F(TimelineIndexTest, YearFindsFirstOfThatYearOtherwiseLatestBefore) {
  ASSERT_EQ(Load({{1, 0, 100.0f, "a"}, {2, 0, 100.0f, "b"}, {3, 0, 150.0f, "c"}}), 3);
  // Two events share year 100 to tell the rules apart: 100 itself gives the first of them, 0,
  // while 120 gives the latest before it, 1. A year before the first event, such as 80, gives
  // event 0 rather than null.
  const struct {
    float year;
    long expected;
  } cases[] = {{100.0f, 0}, {120.0f, 1},  {80.0f, 0},     {200.0f, 2},  {150.0f, 2},
               {149.9f, 1}, {-100.0f, 0}, {-INFINITY, 0}, {INFINITY, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(IndexOf(FindByYear(Data, c.year)), c.expected) << "year " << c.year;
    EXPECT_EQ(IndexOf(FindByYearLinear(Data, c.year)), c.expected) << "year " << c.year;
  }
  // NaN has no order among the years, so no event is found.
  EXPECT_EQ(FindByYear(Data, NAN), nullptr);
}

TEST_F(TimelineIndexTest, CountZeroLoadsAsEmptyAndTheFileIsReadAgainNextTime) {
  // The bytes after a zero count must be ignored rather than read as a record.
  EXPECT_EQ(LoadBytes(Bytes().U32(0).Text("ignored").Zero().Data), 0);
  ExpectEmpty(Data);
  // An empty result must not be taken as a finished load that blocks the next one.
  EXPECT_EQ(Load({{5, 6, 1900.0f, "Later"}}), 1);
  EXPECT_STREQ(Data.Name(*FindByYear(Data, 1900.0f)), "Later");
}

TEST_F(TimelineIndexTest, NameMatchesOnFirstTwentyCharactersIgnoringCase) {
  // The names sit around the 20-character limit: the first is longer, the last is exactly 20, and
  // "Moon" also begins the third name. A name shorter than the limit must match up to its end, so
  // "Moon landing" passes over "Moon" and finds event 2.
  ASSERT_EQ(Load({{0, 0, 1.0f, "Fall of Constantinople (1453)"},
                  {0, 0, 2.0f, "Moon"},
                  {0, 0, 3.0f, "moon landing"},
                  {0, 0, 4.0f, "Twenty characters ok"}}),
            4);
  const struct {
    const char* text;
    long expected;
  } cases[] = {
      {"FALL OF CONSTANTINOPLE", 0},    // agrees in the first 20, differs after
      {"fall of constantinoXXXX", -1},  // differs within the first 20
      {"moon", 1},                      // first match wins
      {"Moo", -1},                      // text ends first
      {"Moon landing", 2},
      {"twenty characters OK", 3},  // exactly 20
      {"Twenty characters ok and more", 3},
      {"", -1},
      {nullptr, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IndexOf(FindByName(Data, c.text)), c.expected)
        << "text \"" << (c.text ? c.text : "(null)") << "\"";
  }
}

// The search through the name table finds what the walk finds, among thousands of names that
// share buckets: names alike but for their case, that agree in their first 20 bytes only,
// repeated, empty, or of other scripts; and texts that name nothing.
TEST_F(TimelineIndexTest, NameSearchAgreesWithTheWalk) {
  const std::string stems[] = {"Congress of Vienna",
                               "CONGRESS OF VIENNA",
                               "Fall of Constantinople (1453)",
                               "",
                               "\xE2\x84\xAA"
                               "elvin scale",
                               "\xC3\x89T\xC3\x89 \xC3\x96sterreich",
                               "\xC3\xA9t\xC3\xA9 \xC3\xB6STERREICH"};
  std::vector<Event> events;
  for (int i = 0; i < 3000; ++i) {
    const std::string& stem = stems[static_cast<std::size_t>(i) % std::size(stems)];
    events.push_back(
        {0, 0, static_cast<float>(i), i % 4 == 0 ? stem : stem + " " + std::to_string(i / 9)});
  }
  ASSERT_EQ(Load(events), 3000);
  std::vector<std::string> texts = {"kelvin scale", "Atlantis", "x", "FALL OF CONSTANTINOPLE"};
  for (const Event& e : events) {
    texts.push_back(e.Name);
    std::string upper = e.Name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    texts.push_back(upper + " and after");
  }
  for (const std::string& text : texts) {
    ASSERT_EQ(IndexOf(FindByName(Data, text.c_str())),
              IndexOf(FindByNameLinear(Data, text.c_str())))
        << "text \"" << text << "\"";
  }
}

TEST_F(TimelineIndexTest, MissingOrUnusableFilesLeaveTheDataEmpty) {
  // A good load comes first, so that the failures below must clear existing events and not just
  // leave fresh data alone.
  ASSERT_EQ(Load({{1, 1, 1.0f, "kept?"}}), 1);
  EXPECT_EQ(ReadIndexFile(Data, (Scratch.Folder() / "missing.tmx").c_str()), 0);
  ExpectEmpty(Data);
  EXPECT_EQ(ReadIndexFile(Data, ""), 0);
  ExpectEmpty(Data);
  EXPECT_EQ(ReadIndexFile(Data, nullptr), 0);
  ExpectEmpty(Data);
  // The folder exists but is not a regular file, so this differs from the missing path above.
  EXPECT_EQ(ReadIndexFile(Data, Scratch.Folder().c_str()), 0);
  ExpectEmpty(Data);
}

// One event record: positions 1 and 2, `year`, the name at `offset` in the pool.
Bytes& Record(Bytes& b, float year, std::uint32_t offset) {
  // Appends 12 bytes to `b` itself and returns it, so calls can be nested: the inner one writes
  // the earlier record.
  return b.U16(1).U16(2).F32(year).U32(offset);
}

// Files whose count or records do not fit their size load nothing: no record beyond the bytes
// read is ever used.
TEST_F(TimelineIndexTest, HostileShapesLoadNothing) {
  // Only two of the count's four bytes.
  Bytes shortCount = Bytes().U16(1);
  // All bits set, which is -1 as a signed count. A whole record follows, so the count alone is at
  // fault.
  Bytes negative = Bytes().U32(0xFFFFFFFFu);
  Record(negative, 10.0f, 0).Text("a").Zero();
  // The largest signed 32-bit count; multiplied by the 12 bytes of a record it no longer fits 32
  // bits.
  Bytes huge = Bytes().U32(0x7FFFFFFFu);
  Record(huge, 10.0f, 0).Text("a").Zero();
  // The name and its zero fill 12 bytes, so the file has room for two records while the count
  // claims three.
  Bytes moreThanRecords = Bytes().U32(3);
  Record(moreThanRecords, 10.0f, 0).Text("abcdefghijk").Zero();  // a second record's worth
  // The record stops after the year, 8 of its 12 bytes, without the name offset.
  Bytes cutRecord = Bytes().U32(1).U16(1).U16(2).F32(3.0f);

  const struct {
    const char* shape;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"count cut short", shortCount.Data},
      {"negative count", negative.Data},
      {"huge count", huge.Data},
      {"count beyond the records", moreThanRecords.Data},
      {"record cut short", cutRecord.Data},
  };
  for (const auto& c : cases) {
    // Loaded anew for each shape, so every rejected file has events to clear.
    ASSERT_EQ(Load({{1, 1, 1.0f, "earlier"}}), 1);
    EXPECT_EQ(LoadBytes(c.bytes), 0) << c.shape;
    ExpectEmpty(Data);
  }
}

// Whatever the name pool holds, the events load and can be found by year; every name stays
// inside the pool. A name offset outside it gives an event without a name, and a last name that
// the file does not end with a zero byte stops at the end of the file.
TEST_F(TimelineIndexTest, EventsLoadWithEveryNameBoundedByThePool) {
  Bytes noPool = Bytes().U32(2);
  // The file ends after the records: the pool is empty, and offsets 0 and 5 both lie outside it.
  Record(Record(noPool, 10.0f, 0), 20.0f, 5);
  Bytes unterminated = Bytes().U32(2);
  // The pool is "a", a zero, then "bc". Offset 2 starts "bc", which only the end of the file
  // closes.
  Record(Record(unterminated, 10.0f, 0), 20.0f, 2).Text("a").Zero().Text("bc");
  Bytes outside = Bytes().U32(3);
  Record(outside, 10.0f, 2);            // at the end of the 2-byte pool
  // As a signed 32-bit number this offset would be -16, so it also catches a check made only
  // against the upper end.
  Record(outside, 20.0f, 0xFFFFFFF0u);  // far past it
  Record(outside, 30.0f, 0).Text("a").Zero();

  const struct {
    const char* shape;
    std::string bytes;
    std::vector<std::string> names;
  } cases[] = {
      {"no name pool", noPool.Data, {"", ""}},
      {"last name without a final zero", unterminated.Data, {"a", "bc"}},
      {"name offsets outside the pool", outside.Data, {"", "", "a"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(LoadBytes(c.bytes), static_cast<int>(c.names.size())) << c.shape;
    // Taken again after each load, because the pool belongs to the file just read.
    const char* poolEnd = Data.NamePool.get() + Data.NamePoolSize;
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const TimelineEvent& e = Data.Events[i];
      const char* name = Data.Name(e);
      EXPECT_EQ(name, c.names[i]) << c.shape << ", event " << i;
      // An event without a name may point to an empty string outside the pool; any other name must
      // start inside it.
      EXPECT_TRUE(*name == '\0' || (name >= Data.NamePool.get() && name < poolEnd))
          << c.shape << ", event " << i;
      // Compares addresses, which works because the years within each file differ.
      EXPECT_EQ(FindByYear(Data, e.Year), &e) << c.shape << ", event " << i;
      // Only the text is compared, since two events may share the empty name and the search may
      // return the other one.
      const TimelineEvent* named = FindByName(Data, c.names[i].c_str());
      ASSERT_NE(named, nullptr) << c.shape << ", event " << i;
      EXPECT_EQ(Data.Name(*named), c.names[i]) << c.shape << ", event " << i;
    }
  }
}

TEST_F(TimelineIndexTest, FileNameIsResolvedAgainstTheContentFolder) {
  // The setting outlives this test, so it is put back at the end. The checks in between are
  // EXPECTs, which do not return early and skip that step.
  const std::string before = ContentFolder();
  SetContentFolder(Scratch.Folder().string());
  Scratch.Write("world.tmx", IndexBytes({{1, 2, 3.0f, "Here"}}));
  // The path with the %DISC% prefix and the bare name must both reach the file in the content
  // folder.
  EXPECT_EQ(ReadIndexFile(Data, "%DISC%\\world.tmx"), 1);
  EXPECT_EQ(ReadIndexFile(Data, "world.tmx"), 1);
  SetContentFolder(before);
}

// The search must give exactly what the walk gives, on every shape of ordered years; files out
// of order or holding NaN years are walked, so they agree as well.
class YearSearchAgreesWithWalk : public TimelineIndexTest {
 protected:
  using YearMaker = float (*)(std::mt19937&, int index, int count);

  // Loads the events, then asks both searches for each query and compares positions, with null as
  // -1. A failed ASSERT leaves only this helper; the calling test goes on with its next list.
  void ExpectAgreement(const std::vector<Event>& events, const std::string& file) {
    ASSERT_EQ(Load(events), static_cast<int>(events.size())) << file;
    for (float q : QueriesAround(events)) {
      ASSERT_EQ(IndexOf(FindByYear(Data, q)), IndexOf(FindByYearLinear(Data, q)))
          << file << ": year " << q;
    }
  }
  std::vector<float> QueriesAround(const std::vector<Event>& events) {
    // The extremes, NaN and both zeros, which must compare as equal, are asked of every list.
    std::vector<float> queries = {-INFINITY,
                                  INFINITY,
                                  NAN,
                                  0.0f,
                                  -0.0f,
                                  std::numeric_limits<float>::lowest(),
                                  std::numeric_limits<float>::max()};
    for (const Event& e : events) {
      // A NaN has no neighbours to ask for, and NaN itself is already in the list.
      if (std::isnan(e.Year)) continue;
      queries.push_back(e.Year);
      // The closest floats on either side of an event's year, where the answer changes from one
      // event to another.
      queries.push_back(std::nextafter(e.Year, -INFINITY));
      queries.push_back(std::nextafter(e.Year, INFINITY));
    }
    // Wider than the -5000 to 2000 of SpreadYears, so some queries may fall before the first event
    // or after the last.
    std::uniform_real_distribution<float> any(-6000.0f, 3000.0f);
    for (int i = 0; i < 2000; ++i) queries.push_back(any(Random));
    return queries;
  }
  // Makes `count` events with years only; positions stay 0 and names empty. Unless `ordered` is
  // false they are sorted, so a maker's index says nothing about the final place.
  std::vector<Event> Events(int count, YearMaker year, bool ordered = true) {
    std::vector<Event> events(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
      events[static_cast<std::size_t>(i)].Year = year(Random, i, count);
    if (ordered) {
      // The comparison needs years without NaN, which is not ordered by <. Tests that want a NaN
      // put it in after this call.
      std::sort(events.begin(), events.end(),
                [](const Event& a, const Event& b) { return a.Year < b.Year; });
    }
    return events;
  }
  // A fixed seed, and a new fixture for each test, so a failure can be repeated. Years and queries
  // draw from the same generator, so adding a draw changes those after it.
  std::mt19937 Random{20240611};
};

// At most 81 different years, -2000 to 2000 in steps of 50, so a list of more than 81 events must
// hold repeats.
float FewDistinctYears(std::mt19937& random, int, int) {
  return static_cast<float>(std::uniform_int_distribution<int>(-40, 40)(random)) * 50.0f;
}
float SpreadYears(std::mt19937& random, int, int) {
  return std::uniform_real_distribution<float>(-5000.0f, 2000.0f)(random);
}
// Two extreme years stretch the range to about three thousand million while the rest lie within
// ten years, so a position estimated from the range would be far off. With one or two events only
// the outliers are present.
float ClusterWithFarOutliers(std::mt19937& random, int index, int) {
  if (index == 0) return -1.0e7f;
  if (index == 1) return 3.0e9f;
  return std::uniform_real_distribution<float>(1900.0f, 1910.0f)(random);
}
// With a single event the first test wins, and the list holds only -INFINITY.
float InfinitiesAtTheEnds(std::mt19937& random, int index, int count) {
  if (index == 0) return -INFINITY;
  if (index == count - 1) return INFINITY;
  return SpreadYears(random, index, count);
}
// All events tie: the year itself must give the first one and any later year the last.
float OneYear(std::mt19937&, int, int) { return 1492.0f; }

TEST_F(YearSearchAgreesWithWalk, OnOrderedYearsOfEveryShapeAndSize) {
  const struct {
    const char* shape;
    YearMaker year;
  } shapes[] = {{"few distinct years", FewDistinctYears},
                {"spread years", SpreadYears},
                {"cluster with far outliers", ClusterWithFarOutliers},
                {"infinities at the ends", InfinitiesAtTheEnds},
                {"one year", OneYear}};
  for (const auto& shape : shapes) {
    // The smallest sizes check lists where the first and last events are the same or adjacent.
    for (int count : {1, 2, 3, 7, 64, 1000}) {
      ExpectAgreement(Events(count, shape.year),
                      std::string(shape.shape) + " x" + std::to_string(count));
    }
  }
}

// The search narrows to blocks of events first: counts on either side of a block's end, and
// runs of one year that stand across the ends of blocks.
TEST_F(YearSearchAgreesWithWalk, OnCountsAndRunsAcrossTheEndsOfSearchBlocks) {
  // The counts stand just below, on and just above 16, 32, 48 and 256, so the last block is nearly
  // full, full or holds one event.
  for (int count : {15, 16, 17, 31, 32, 33, 47, 48, 49, 255, 256, 257}) {
    ExpectAgreement(Events(count, SpreadYears), "spread years x" + std::to_string(count));
    ExpectAgreement(Events(count, FewDistinctYears), "few years x" + std::to_string(count));
  }
  std::vector<Event> runs(200);
  // The division is done first, in whole numbers: events 0 to 36 get year 0, 37 to 73 get 10, and
  // the last 15 get 50. Since 37 is not a multiple of 16, the runs start at varying places within
  // blocks of that size.
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i].Year = static_cast<float>(i / 37 * 10);
  ExpectAgreement(runs, "runs of 37 events of one year");
}

TEST_F(YearSearchAgreesWithWalk, OnYearsOutOfOrderOrHoldingNaN) {
  // The years stay in the order they were drawn, so the answer depends on the walk's own rule for
  // unsorted lists.
  ExpectAgreement(Events(300, FewDistinctYears, false), "shuffled");
  // The list is sorted before the NaN goes in, so the events on both sides of it are still in
  // order.
  std::vector<Event> withNaN = Events(300, SpreadYears);
  withNaN[150].Year = NAN;
  ExpectAgreement(withNaN, "NaN in the middle");
  std::vector<Event> nanFirst = Events(10, FewDistinctYears);
  nanFirst[0].Year = NAN;
  ExpectAgreement(nanFirst, "NaN first");
  // No event has a usable year here, yet both searches must still give the same answer.
  ExpectAgreement({{0, 0, NAN, "only"}}, "NaN alone");
}

// One year above all the others, or one NaN, wherever it stands: inside a block of the year
// table, at either end of one, or last. Every such file is walked.
TEST_F(YearSearchAgreesWithWalk, WithOneYearOutOfPlaceAnywhere) {
  const std::vector<Event> ordered = Events(37, SpreadYears);
  for (std::size_t at = 0; at < ordered.size(); ++at) {
    std::vector<Event> peak = ordered;
    peak[at].Year = 3000.0f;
    ExpectAgreement(peak, "a year above all at " + std::to_string(at));
    std::vector<Event> nan = ordered;
    nan[at].Year = NAN;
    ExpectAgreement(nan, "NaN at " + std::to_string(at));
  }
}

// A second load replaces what the first load learnt about the years.
TEST_F(YearSearchAgreesWithWalk, AfterReloadingAnotherFile) {
  // Each call searches before the next one loads into the same data. Going from ordered to
  // shuffled and back shows that neither state is carried over, and the last list also has a very
  // different range of years.
  ExpectAgreement(Events(500, SpreadYears), "ordered");
  ExpectAgreement(Events(500, SpreadYears, false), "then shuffled");
  ExpectAgreement(Events(500, ClusterWithFarOutliers), "then ordered again");
}

}  // namespace
