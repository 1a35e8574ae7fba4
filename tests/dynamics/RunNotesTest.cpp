// The notes of a run as a timeline: the window's order of messages, its reset rule and random
// values, its note lengths, and its end at a note number that cannot be rounded.
#include <gtest/gtest.h>

#include <vector>

#include "MathEdit.h"
#include "NoteNumber.h"
#include "RunNotes.h"

namespace {

struct Event {
  std::uint32_t t;
  bool on;
  int note;
  bool operator==(const Event&) const = default;
};

std::vector<Event> Events(const TRunNotes& run) {
  std::vector<Event> events;
  for (const TRunNoteEvent& e : run.events) events.push_back({e.timeMs, e.on, e.note});
  return events;
}

}  // namespace

TEST(RunNotesTest, PlaysEveryOrbitEachStepForTheNoteLength) {
  TTBaum f("3,83*x*(1-x)");
  TResetRandom random;
  const TRunNotes run = RunNotes(f, {0.4, 0.4000001}, 0, 2, 240, 24, random);
  EXPECT_EQ(run.failedStep, -1);
  // Step 1: 0.9192 -> 22.06 rounds to 22 -> note 70; step 2: 0.28442... -> 6.83 -> 7 -> note 55.
  const std::vector<Event> expected = {{0, true, 70},    {0, true, 70},   {240, false, 70},
                                       {240, false, 70}, {240, true, 55}, {240, true, 55},
                                       {480, false, 55}, {480, false, 55}};
  EXPECT_EQ(Events(run), expected);
  EXPECT_EQ(random.State(), 0u) << "no value above 1, no draw";
}

TEST(RunNotesTest, ResetsValuesAboveOneWithTheRunsRandomHundredths) {
  // 2 is replaced by the first draw 0.00 and 1 is kept; X+0.5 then climbs above 1 and draws again.
  TTBaum f("X+0,5");
  TResetRandom random;
  const TRunNotes run = RunNotes(f, {2.0, 1.0}, 0, 2, 100, 24, random);
  // Step 1: 0.00 + 0.5 and 1 + 0.5; step 2: 0.5 + 0.5 and the second draw 0.03 + 0.5.
  const int n1 = NoteNumber(0.5, 24, 12), n2 = NoteNumber(1.5, 24, 12);
  const int n3 = NoteNumber(1.0, 24, 12), n4 = NoteNumber(0.53, 24, 12);
  const std::vector<Event> expected = {{0, true, n1},    {0, true, n2},   {100, false, n1},
                                       {100, false, n2}, {100, true, n3}, {100, true, n4},
                                       {200, false, n3}, {200, false, n4}};
  EXPECT_EQ(Events(run), expected);
}

TEST(RunNotesTest, SkippedStepsIterateAndDrawButDoNotSound) {
  TTBaum f("X+0,5");
  TResetRandom skipped, played;
  const TRunNotes withSkip = RunNotes(f, {2.0}, 1, 1, 50, 24, skipped);
  // The skipped step drew 0.00 and gave 0.5; the played one sounds 1.0 at time 0.
  EXPECT_EQ(Events(withSkip), (std::vector<Event>{{0, true, 72}, {50, false, 72}}));
  EXPECT_EQ(skipped.State(), 1u);
  EXPECT_TRUE(RunNotes(f, {0.4}, 0, 0, 50, 24, played).events.empty());
}

TEST(RunNotesTest, ANoteLengthOfZeroOrLessMeansNoWait) {
  TTBaum f("X");
  TResetRandom random;
  for (std::int32_t length : {0, -5}) {
    const TRunNotes run = RunNotes(f, {0.5}, 0, 2, length, 0, random);
    EXPECT_EQ(Events(run),
              (std::vector<Event>{{0, true, 60}, {0, false, 60}, {0, true, 60}, {0, false, 60}}));
  }
}

TEST(RunNotesTest, EndsLikeTheWindowWhereANoteNumberCannotBeRounded) {
  // From -0.5 the default map runs away: -2.8725, -42.6, -7115, -1.94e8, -1.44e17, -7.94e34; the
  // sixth value times 24 is beyond 64 bits. The first orbit's note of that step is switched off
  // at once.
  TTBaum f("3,83*x*(1-x)");
  TResetRandom random;
  const TRunNotes run = RunNotes(f, {0.4, -0.5}, 0, 10, 240, 24, random);
  EXPECT_EQ(run.failedStep, 6);
  EXPECT_EQ(run.message, "Invalid floating point operation");
  ASSERT_EQ(run.events.size(), 5u * 4 + 2);
  const TRunNoteEvent& on = run.events[20];
  const TRunNoteEvent& off = run.events[21];
  EXPECT_TRUE(on.on);
  EXPECT_FALSE(off.on);
  EXPECT_EQ(on.timeMs, 5u * 240);
  EXPECT_EQ(off.timeMs, 5u * 240);
  EXPECT_EQ(on.note, off.note);
}
