// The notes of the last run: exactly the messages the run sent, kept where they were sent.
#include "ChartMenu.h"
#include "FormFixture.h"
#include "ShortMessageDecoder.h"

namespace {

// What the device received, decoded as a receiver reads the wire.
std::vector<TLoggedMidiMessage> Received(const FakeMidiLog& log) {
  ShortMessageDecoder decoder;
  std::vector<TLoggedMidiMessage> messages;
  for (const std::uint32_t packed : log.ShortMessages()) {
    const auto m = decoder.Decode(packed);
    if (m) messages.push_back({0, m->status, m->data1, m->data2});
  }
  return messages;
}

std::vector<TLoggedMidiMessage> WithoutTimes(std::vector<TLoggedMidiMessage> messages) {
  for (TLoggedMidiMessage& m : messages) m.timeMs = 0;
  return messages;
}

using NoteLogTest = FormTest;

TEST_F(NoteLogTest, KeepsWhatTheLastRunSentWithItsTimes) {
  Run(3);
  log->events.clear();
  Run(4, 20);
  const auto& logged = form->ChartMenu().NoteLog().Messages();
  ASSERT_EQ(logged.size(), 4u * 4u);  // the earlier run is forgotten
  EXPECT_EQ(WithoutTimes(logged), Received(*log));
  // A note-off follows its note-on by the note length.
  for (std::size_t i = 0; i + 2 < logged.size(); i += 4) {
    EXPECT_EQ(logged[i].status, 0x90);
    EXPECT_EQ(logged[i + 2].status, 0x80);
    EXPECT_GE(logged[i + 2].timeMs - logged[i].timeMs, 20u);
    EXPECT_LT(logged[i + 2].timeMs - logged[i].timeMs, 20u + 200u);
  }
  EXPECT_LT(logged.front().timeMs, 200u);
}

TEST_F(NoteLogTest, ANestedRunAndSwitchesFlippedDuringTheRunAreInIt) {
  DuringStep(*form, 2, [this] {
    form->ChartMenu().ThreeVoicesAction->setChecked(true);
    Run(2);
  });
  DuringStep(*form, 4, [this] { form->CheckBox2->setChecked(false); });
  Run(6);
  const auto& logged = form->ChartMenu().NoteLog().Messages();
  EXPECT_EQ(WithoutTimes(logged), Received(*log));
  // The three voices' set-up, twice: when switched on, and at the start of the nested run.
  int programChanges = 0;
  for (const TLoggedMidiMessage& m : logged) programChanges += (m.status & 0xF0) == 0xC0;
  EXPECT_EQ(programChanges, 6);
  for (std::size_t i = 1; i < logged.size(); ++i) EXPECT_GE(logged[i].timeMs, logged[i - 1].timeMs);
}

TEST_F(NoteLogTest, ARunThatDoesNotStartKeepsTheLastOne) {
  Run(2);
  const auto kept = form->ChartMenu().NoteLog().Messages();
  form->Edit1->setText(QStringLiteral("nada"));
  Run(2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(form->ChartMenu().NoteLog().Messages(), kept);
}

}  // namespace
