// WriteMidiFile: the bytes of the file, and what is left on the disk when it cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "MidiFile.h"
#include "MidiRecord.h"
#include "SmfReader.h"

namespace {

// Checks the bytes that the MIDI writers put on disk, the compact in-memory record behind them,
// and the state of the directory after success, failure or cancellation. Tests that touch the disk
// get a fresh temporary directory each, removed afterwards, so a listing shows stray files as well
// as the expected ones. Expected bytes are spelled out by hand once; later tests read files back,
// compare two ways of writing the same messages, or compare a file with its earlier contents.
// Record tests that need no disk use synthetic runs from RunOfSteps.
class MidiFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's with the name it chose, so this must be a writable array and not
    // a pointer to a literal.
    char name[] = "/tmp/quendra-midifile-test.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    FDir = name;
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(FDir)) {
      names.push_back(e.path().filename());
    }
    // directory_iterator gives entries in no specified order; sorting makes the list comparable
    // with a fixed one.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string FDir;
};

std::vector<unsigned char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, the same as an empty file, so a missing
  // file shows up as a mismatch and not as an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(MidiFileTest, WritesFormatZeroWithOneTickPerMillisecond) {
  const std::string path = FDir + "/notes.mid";
  // 500 ticks per quarter at 500,000 us per quarter make one tick 1,000 us, so times in
  // milliseconds serve directly as ticks. The track length adds up as 7 for the tempo, 8 + 9 for
  // the notes, 3 for the program change, 6 for the last note and 4 for the end: 37.
  ASSERT_EQ(WriteMidiFile(path, {{0, 0x90, 58, 100},
                                 {0, 0x90, 60, 100},
                                 {240, 0x80, 58, 100},
                                 {240, 0x80, 60, 100},
                                 {240, 0xC1, 5, 0},  // a program change has one data byte
                                 {20000, 0x90, 61, 100}}),
            "");
  // clang-format off
  const std::vector<unsigned char> expected = {
      'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xF4,  // format 0, 1 track, 500 per quarter
      'M', 'T', 'r', 'k', 0, 0, 0, 37,                          // the track's length
      0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                 // 500,000 us per quarter: 120 bpm
      0x00, 0x90, 58, 100, 0x00, 0x90, 60, 100,                 // in the given order
      0x81, 0x70, 0x80, 58, 100, 0x00, 0x80, 60, 100,           // 240 = 1*128 + 112 ticks later
      0x00, 0xC1, 5,
      0x81, 0x9A, 0x30, 0x90, 61, 100,                          // 19,760 = 128^2 + 26*128 + 48
      0x00, 0xFF, 0x2F, 0x00};                                  // end of track
  // clang-format on
  EXPECT_EQ(Bytes(path), expected);
  EXPECT_EQ(Names(), std::vector<std::string>{"notes.mid"});
}

// A delta time in a file takes at most four bytes (2^28 - 1 ticks, some 74 hours): longer waits,
// up to the last time a record takes, reach a reader of the format at their tick all the same.
TEST_F(MidiFileTest, WaitsLongerThanADeltaCanHoldReachTheReaderWhole) {
  const std::string path = FDir + "/long.mid";
  // The first wait, 2^28 - 1, is the largest a single delta holds, and the next is 1 tick. The
  // last is 0x6FFFFFFF = 7 * 2^28 - 1 ticks, which takes at least eight deltas: seven full ones
  // leave 6 ticks over.
  const std::vector<TTimedMidiMessage> messages = {{0, 0x90, 60, 100},
                                                   {0x0FFFFFFF, 0x80, 60, 0},
                                                   {0x10000000, 0xC0, 5, 0},
                                                   {0x7FFFFFFF, 0x90, 61, 100}};
  ASSERT_EQ(WriteMidiFile(path, messages), "");
  const std::vector<unsigned char> bytes = Bytes(path);
  smf::TFile file;
  ASSERT_EQ(smf::Read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), file), "");
  EXPECT_TRUE(file.endOfTrackLast);
  const std::vector<smf::TChannelEvent> expected = {{0, 0x90, 60, 100},
                                                    {0x0FFFFFFF, 0x80, 60, 0},
                                                    {0x10000000, 0xC0, 5, 0},
                                                    {0x7FFFFFFF, 0x90, 61, 100}};
  // Equality with exactly four events also shows that whatever bridges the long wait does not
  // reach the reader as a channel event.
  EXPECT_EQ(file.events, expected);

  TMidiRecord record;
  for (const TTimedMidiMessage& m : messages) ASSERT_EQ(record.Append(m), "");
  // The record must count messages, not the pieces a long wait is split into.
  EXPECT_EQ(record.Count(), 4u);
  const std::vector<TTimedMidiMessage> back = record.Messages();
  ASSERT_EQ(back.size(), 4u);
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].timeMs, messages[i].timeMs) << i;
}

TEST_F(MidiFileTest, ReplacesAFileWholeAndKeepsItsPermissions) {
  const std::string path = FDir + "/notes.mid";
  // 500 messages of four bytes make a file of over 2,000 bytes, so any tail surviving the much
  // shorter rewrite would show in the size.
  ASSERT_EQ(WriteMidiFile(path, std::vector<TTimedMidiMessage>(500, {7, 0x90, 60, 100})), "");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(WriteMidiFile(path, {}), "");
  EXPECT_EQ(Bytes(path).size(), 14u + 8 + 7 + 4);  // only the tempo and the end of track
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(MidiFileTest, FailuresGiveTheReasonAndLeaveTheOldFileAsItWas) {
  const std::string path = FDir + "/notes.mid";
  ASSERT_EQ(WriteMidiFile(path, {{0, 0x90, 60, 100}}), "");
  const std::vector<unsigned char> before = Bytes(path);

  // Message numbers in the reasons count from 0, so the second message is number 1.
  EXPECT_EQ(WriteMidiFile(path, {{5, 0x90, 60, 100}, {4, 0x80, 60, 100}}),
            "message 1: its time goes backwards");
  // 0x3C is 60, below 0x80 and so a data byte; 0xF8 below is a system message, above the channel
  // range that ends at 0xEF.
  EXPECT_EQ(WriteMidiFile(path, {{0, 0x3C, 60, 100}}),
            "message 0: not a channel message (status 60)");
  EXPECT_EQ(WriteMidiFile(path, {{0, 0xF8, 0, 0}}),
            "message 0: not a channel message (status 248)");
  EXPECT_EQ(WriteMidiFile(path, {{0, 0x90, 60, 128}}), "message 0: a data byte above 127");
  // 0x80000000 is the first time refused; 0x7FFFFFFF is accepted in the test of long waits.
  EXPECT_EQ(WriteMidiFile(path, {{0x80000000u, 0x90, 60, 100}}),
            "message 0: its time is beyond 2^31 ms");
  EXPECT_EQ(WriteMidiFile(FDir + "/missing/notes.mid", {}), "open: No such file or directory");
  EXPECT_EQ(WriteMidiFile(path + "/inside.mid", {}), "open: Not a directory");
  std::filesystem::create_directory(FDir + "/folder.mid");
  // The failure comes from rename, not open: the contents go to another name first and are then
  // moved over the target. The listing at the end proves that this other file is removed again.
  EXPECT_EQ(WriteMidiFile(FDir + "/folder.mid", {}), "rename: Is a directory");
  EXPECT_NE(WriteMidiFile("", {}), "");

  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder.mid", "notes.mid"}));
}

// The notes of a run at note length 0: every step the three note-ons, then the three note-offs.
TMidiRecord RunOfSteps(int steps, std::size_t maxBytes = TMidiRecord::kDefaultMaxBytes) {
  TMidiRecord record(maxBytes);
  for (int n = 0; n < steps; ++n) {
    // Seven steps share each millisecond, so the deltas between messages are 0 or 1 and take one
    // byte.
    const auto time = static_cast<std::uint32_t>(n / 7);
    for (std::uint8_t status : {std::uint8_t{0x90}, std::uint8_t{0x80}}) {
      for (int orbit = 0; orbit < 3; ++orbit) {
        // Append gives an empty string even for a message dropped at the bound, so this holds for
        // bounded records too.
        EXPECT_EQ(
            record.Append({time, status, static_cast<std::uint8_t>(40 + (n + orbit) % 30), 100}),
            "");
      }
    }
  }
  return record;
}

TEST(MidiRecordTest, KeepsEachMessageInAFewBytesAndGivesThemBack) {
  TMidiRecord record;
  const std::vector<TTimedMidiMessage> messages = {
      {0, 0x90, 58, 100}, {0, 0xC1, 5, 0}, {240, 0x80, 58, 100}, {20000, 0xD3, 9, 0}};
  for (const TTimedMidiMessage& m : messages) ASSERT_EQ(record.Append(m), "");
  const std::vector<TTimedMidiMessage> back = record.Messages();
  ASSERT_EQ(back.size(), messages.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(
        std::tie(back[i].timeMs, back[i].status, back[i].data1, back[i].data2),
        std::tie(messages[i].timeMs, messages[i].status, messages[i].data1, messages[i].data2));
  }
  // 4 + 3 + 5 + 5 bytes: a delta of 240 takes two bytes, 19,760 three.
  EXPECT_EQ(record.TrackBytes().size(), 17u);

  const TMidiRecord run = RunOfSteps(10000);
  EXPECT_EQ(run.Count(), 60000u);
  // Four bytes a message make 240,000; the allowance adds one byte for each change of millisecond.
  EXPECT_LE(run.TrackBytes().size(), 4 * run.Count() + 10000 / 7);
}

TEST(MidiRecordTest, AtItsBoundKeepsTheRunsBeginningWholeAndCountsTheRest) {
  const TMidiRecord full = RunOfSteps(100);
  // 600 messages of four bytes need 2,400, so a bound of 1,000 must drop some.
  const TMidiRecord bounded = RunOfSteps(100, 1000);
  EXPECT_LE(bounded.TrackBytes().size(), 1000u);
  EXPECT_EQ(bounded.Count() + bounded.Dropped(), 600u);
  EXPECT_GT(bounded.Dropped(), 0u);
  const std::vector<TTimedMidiMessage> all = full.Messages(), kept = bounded.Messages();
  ASSERT_EQ(kept.size(), bounded.Count());
  // Comparing index by index with the unbounded run shows that the kept messages are its
  // beginning, with none skipped in between.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(std::tie(kept[i].timeMs, kept[i].data1), std::tie(all[i].timeMs, all[i].data1));
  }

  // Two note-ons of four bytes fill this bound exactly and both are kept, so the bound itself is
  // still allowed.
  TMidiRecord record(8);
  ASSERT_EQ(record.Append({0, 0x90, 60, 100}), "");
  ASSERT_EQ(record.Append({0, 0x90, 61, 100}), "");
  ASSERT_EQ(record.Append({0, 0xC0, 1, 0}), "");  // would fit, but comes after a gap
  EXPECT_EQ(record.Count(), 2u);
  EXPECT_EQ(record.Dropped(), 1u);
  // Clear must reset the dropped count along with the messages and bytes.
  record.Clear();
  EXPECT_EQ(std::make_tuple(record.Count(), record.Dropped(), record.TrackBytes().size()),
            std::make_tuple(std::size_t{0}, std::size_t{0}, std::size_t{0}));
}

TEST_F(MidiFileTest, ARecordIsWrittenAsTheSameFileAsItsMessages) {
  const TMidiRecord run = RunOfSteps(300);
  ASSERT_EQ(WriteMidiRecord(FDir + "/record.mid", run), "");
  ASSERT_EQ(WriteMidiFile(FDir + "/list.mid", run.Messages()), "");
  // Messages decodes the record and WriteMidiFile encodes it afresh, so equal files tie both paths
  // to one encoding.
  EXPECT_EQ(Bytes(FDir + "/record.mid"), Bytes(FDir + "/list.mid"));
}

TEST_F(MidiFileTest, AWriteStoppedByItsProgressLeavesNothingAndTheOldFileAsItWas) {
  const std::string path = FDir + "/notes.mid";
  ASSERT_EQ(WriteMidiFile(path, {{0, 0x90, 60, 100}}), "");
  const std::vector<unsigned char> before = Bytes(path);

  const TMidiRecord run = RunOfSteps(200000);  // about 4.8 MB: several progress calls
  std::vector<std::size_t> seen;
  const auto stopAtSecond = [&](std::size_t written, std::size_t total) {
    EXPECT_LE(written, total);
    seen.push_back(written);
    // Returning false asks the writer to stop: the first call leaves one entry and goes on, the
    // second leaves two and stops.
    return seen.size() < 2;
  };
  EXPECT_EQ(WriteMidiRecord(path, run, stopAtSecond), kMidiWriteCancelled);
  // Exactly two entries mean that the progress function is not called again once it has returned
  // false.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(Names(), std::vector<std::string>{"notes.mid"});

  std::size_t last = 0, total = 0;
  ASSERT_EQ(WriteMidiRecord(path, run,
                            [&](std::size_t written, std::size_t all) {
                              EXPECT_GE(written, last);
                              last = written;
                              total = all;
                              return true;
                            }),
            "");
  EXPECT_EQ(last, total);
  // The total reported is the size of the whole file, headers included, and the last call reaches
  // it.
  EXPECT_EQ(Bytes(path).size(), total);
}

}  // namespace
