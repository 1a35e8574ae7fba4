// The explorer's value is the formula's: a run of «R*X*(1-X)» plays the R set in the explorer, and
// a value set during a run counts from the very next step.
#include <algorithm>

#include "ExplorerFixture.h"
#include "NoteNumber.h"

namespace {

// The notes orbit 1 plays alone (range 24 around 60): the note-on messages' note numbers.
std::vector<int> NotesOn(const std::vector<std::uint32_t>& messages) {
  std::vector<int> notes;
  for (std::uint32_t m : messages) {
    if ((m & 0xF0u) == 0x90u) notes.push_back(static_cast<int>(m >> 8 & 0x7Fu));
  }
  return notes;
}

int Note(double x) {
  return NoteNumber(x, 24, HalfRange(24));
}

}  // namespace

TEST_F(ExplorerTest, ARunPlaysTheExplorersValueFromTheNextStep) {
  FormControls(form).CheckBox2()->setChecked(
      false);  // orbit 1 alone: every message carries its status byte
  SetFormula(QStringLiteral("R*X*(1-X)"));
  explorer->SetValue(3.2);

  // Step 3's messages are let through after its notes: from step 4 on, R is 3.5.
  DuringStep(*form, 3, [this] { explorer->SetValue(3.5); });
  Run(8);
  EXPECT_TRUE(boxes.empty());

  std::vector<int> expected;
  double x = 0.4;
  for (int n = 1; n <= 8; ++n) {
    const double r = n <= 3 ? 3.2 : 3.5;
    x = r * x * (1 - x);
    expected.push_back(Note(x));
    EXPECT_DOUBLE_EQ((*FormControls(form).Points1())[n].y, x) << n;
  }
  EXPECT_EQ(NotesOn(Notes()), expected);
  // Not the default map's notes: its first one is 70.
  EXPECT_NE(expected.front(), 70);
}

TEST_F(ExplorerTest, ItsSweepsLeaveACoreToARunWhileItPlays) {
  const int threads = explorer->Sweeps().Threads();
  EXPECT_EQ(explorer->Sweeps().Working(), threads);
  int during = -1;
  DuringStep(*form, 3, [&] { during = explorer->Sweeps().Working(); });
  Run(8);
  EXPECT_EQ(during, std::max(1, threads - 1));
  EXPECT_EQ(explorer->Sweeps().Working(), threads);
}
