// The notes of the last run: exactly the messages the run sent, kept where they were sent.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ChartMenu.h"
#include "FormFixture.h"
#include "LongSave.h"
#include "MidiRecord.h"
#include "RunNotes.h"
#include "ShortMessageDecoder.h"

namespace {

// What the device received, decoded as a receiver reads the wire.
std::vector<TTimedMidiMessage> Received(const FakeMidiLog& log) {
  ShortMessageDecoder decoder;
  std::vector<TTimedMidiMessage> messages;
  for (const std::uint32_t packed : log.ShortMessages()) {
    const auto m = decoder.Decode(packed);
    if (m) messages.push_back({0, m->status, m->data1, m->data2});
  }
  return messages;
}

using Bytes = std::array<int, 3>;

std::vector<Bytes> WithoutTimes(const std::vector<TTimedMidiMessage>& messages) {
  std::vector<Bytes> bytes;
  for (const TTimedMidiMessage& m : messages) bytes.push_back({m.status, m.data1, m.data2});
  return bytes;
}

// The channel messages of a Standard MIDI File of format 0 with their times in ticks, read here
// byte by byte rather than by the library that wrote it. Empty when the file is not one.
std::vector<TTimedMidiMessage> ReadMidiFile(const QString& path, int* division) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  auto at = [&](qsizetype i) { return static_cast<std::uint8_t>(bytes.at(i)); };
  auto big = [&](qsizetype i, int n) {
    std::uint32_t value = 0;
    for (int k = 0; k < n; ++k) value = value << 8 | at(i + k);
    return value;
  };
  if (bytes.size() < 22 || !bytes.startsWith("MThd") || big(4, 4) != 6 || big(8, 2) != 0 ||
      big(10, 2) != 1 || bytes.mid(14, 4) != "MTrk")
    return {};
  *division = static_cast<int>(big(12, 2));
  const qsizetype end = 22 + big(18, 4);
  if (end != bytes.size()) return {};
  std::vector<TTimedMidiMessage> messages;
  std::uint32_t ticks = 0;
  std::uint8_t status = 0;
  for (qsizetype i = 22; i < end;) {
    std::uint32_t delta = 0;
    std::uint8_t byte;
    do {
      byte = at(i++);
      delta = delta << 7 | (byte & 0x7F);
    } while (byte & 0x80);
    ticks += delta;
    if (at(i) == 0xFF) {  // a meta event: type, length, data
      i += 3 + at(i + 2);
      continue;
    }
    if (at(i) & 0x80) status = at(i++);
    const bool oneByte = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
    messages.push_back({ticks, status, at(i), oneByte ? std::uint8_t{0} : at(i + 1)});
    i += oneByte ? 1 : 2;
  }
  return messages;
}

using NoteLogTest = FormTest;

TEST_F(NoteLogTest, TheSavedMidiFileHoldsTheRecordedMessagesAtTheirTimes) {
  QTemporaryDir folder;
  FormControls(form).ChartMenu().ThreeVoicesAction->setChecked(true);
  Run(5, 15);
  const auto& logged = FormControls(form).Recorder().NoteLog().Messages();
  ASSERT_EQ(logged.size(), 6u + 5u * 4u);  // the voices' set-up, then two notes on and off a step
  const QString path = folder.filePath("notes.mid");
  FormControls(form).ChartMenu().SetSaveDialog(
      [&](const QString& caption, const QString&, const QString&, auto chosen) {
        EXPECT_EQ(caption, "Gardar notas como MIDI");
        chosen(path, QString());
      });
  FormControls(form).ChartMenu().SaveNotesAction->trigger();
  EXPECT_TRUE(boxes.empty());
  int division = 0;
  const std::vector<TTimedMidiMessage> read = ReadMidiFile(path, &division);
  EXPECT_EQ(division, 500);  // at 120 bpm one tick is one millisecond
  EXPECT_EQ(WithoutTimes(read), WithoutTimes(logged));
  ASSERT_EQ(read.size(), logged.size());
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].timeMs, logged[i].timeMs);

  // A folder that is not there: the error box, and no file.
  const QString missing = folder.filePath("missing/notes.mid");
  FormControls(form).ChartMenu().SaveNotesTo(missing);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].message.startsWith("Non se puido gardar " + missing + ": "));
  EXPECT_TRUE(boxes[0].message.contains(std::strerror(ENOENT))) << boxes[0].message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(NoteLogTest, KeepsWhatTheLastRunSentWithItsTimes) {
  Run(3);
  log->events.clear();
  Run(4, 20);
  const auto& logged = FormControls(form).Recorder().NoteLog().Messages();
  ASSERT_EQ(logged.size(), 4u * 4u);  // the earlier run is forgotten
  EXPECT_EQ(WithoutTimes(logged), WithoutTimes(Received(*log)));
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
    FormControls(form).ChartMenu().ThreeVoicesAction->setChecked(true);
    Run(2);
  });
  DuringStep(*form, 4, [this] { FormControls(form).CheckBox2()->setChecked(false); });
  Run(6);
  const auto& logged = FormControls(form).Recorder().NoteLog().Messages();
  EXPECT_EQ(WithoutTimes(logged), WithoutTimes(Received(*log)));
  // The three voices' set-up, twice: when switched on, and at the start of the nested run.
  int programChanges = 0;
  for (const TTimedMidiMessage& m : logged) programChanges += (m.status & 0xF0) == 0xC0;
  EXPECT_EQ(programChanges, 6);
  for (std::size_t i = 1; i < logged.size(); ++i) EXPECT_GE(logged[i].timeMs, logged[i - 1].timeMs);
}

TEST_F(NoteLogTest, ARunThatDoesNotStartKeepsTheLastOne) {
  Run(2);
  const auto kept = FormControls(form).Recorder().NoteLog().Messages();
  FormControls(form).Edit1()->setText(QStringLiteral("nada"));
  Run(2);
  ASSERT_EQ(boxes.size(), 1u);
  const auto& now = FormControls(form).Recorder().NoteLog().Messages();
  EXPECT_EQ(WithoutTimes(now), WithoutTimes(kept));
  ASSERT_EQ(now.size(), kept.size());
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i].timeMs, kept[i].timeMs);
}

// The window's run and the notes written to a file share one step: for each set-up the window
// records exactly the messages RunNotes computes, switched-off orbits iterated but silent.
TEST_F(NoteLogTest, AWindowRunSendsTheNotesOfRunNotes) {
  struct Case {
    const char* formula;
    std::array<double, 3> starts;
    std::array<bool, 3> on;
    int steps, length, range;
    bool fails;  // a note number that cannot be rounded ends the run
  };
  const Case cases[] = {
      {"3,83*x*(1-x)", {0.4, 0.4000001, 0.4000002}, {true, true, false}, 30, 0, 24, false},
      // Values above 1 are reset, also those of a silent orbit, from the same random numbers.
      {"3,9*x*(1-x)+0,2", {0.4, 1.5, 0.9}, {true, false, true}, 40, 0, 24, false},
      {"3,9*x*(1-x)+0,2", {2.0, 0.3, 0.7}, {false, false, true}, 25, 1, 48, false},
      {"3,83*x*(1-x)", {0.4, 0.5, 0.6}, {false, false, false}, 10, 0, 24, false},
      // Orbit 2's note cannot be rounded at step 1: orbit 1's note is switched off again.
      {"x*1E20", {0.0, 0.4, 0.0}, {true, true, true}, 5, 0, 24, true},
  };
  const QLocale locale = FormControls(form).NumberLocale();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    boxes.clear();
    FormControls(form).TermEdit1()->setText(QString::fromUtf8(c.formula));
    QLineEdit* const edits[] = {FormControls(form).Edit1(), FormControls(form).Edit2(),
                                FormControls(form).Edit3()};
    for (int i = 0; i < 3; ++i) {
      edits[i]->setText(locale.toString(c.starts[i], 'g', 17));
      FormControls(form).OrbitSwitch(i).setChecked(c.on[i]);
    }
    FormControls(form).Edit7()->setText(QString::number(c.range));
    TResetRandom random = FormControls(form).ResetRandom();
    Run(c.steps, c.length);
    EXPECT_EQ(boxes.size(), c.fails ? 1u : 0u);

    TTBaum f(c.formula);
    const TRunNotes expected =
        RunNotes(f, std::vector<double>(c.starts.begin(), c.starts.end()), 0, c.steps, c.length,
                 c.range, random, std::vector<bool>(c.on.begin(), c.on.end()));
    EXPECT_EQ(expected.failedStep >= 0, c.fails);
    std::vector<Bytes> notes;
    for (const TRunNoteEvent& e : expected.events)
      notes.push_back({e.on ? 0x90 : 0x80, e.note & 0x7F, 100});
    EXPECT_EQ(WithoutTimes(FormControls(form).Recorder().NoteLog().Messages()), notes);
    EXPECT_EQ(FormControls(form).ResetRandom().State(), random.State());
  }
}

TEST_F(NoteLogTest, ALongRunKeepsTheNotesThatFitGoesOnAndTheSaveBoxSaysSo) {
  FormControls(form).Recorder().NoteLog().SetMaxBytes(
      200);  // about fifty messages: eight steps of three notes
  Run(40, 1);
  EXPECT_EQ(FormControls(form).Points1()->Count(), 41u);  // the run went on to its end
  const TMidiRecord& kept = FormControls(form).Recorder().NoteLog().Kept();
  EXPECT_GT(kept.Dropped(), 0u);
  EXPECT_LE(kept.TrackBytes().size(), 200u);

  QTemporaryDir folder;
  const QString path = folder.filePath("notes.mid");
  QString shownCaption;
  FormControls(form).ChartMenu().SetSaveDialog(
      [&](const QString& caption, const QString&, const QString&, auto chosen) {
        shownCaption = caption;
        chosen(path, QString());
      });
  FormControls(form).ChartMenu().SaveNotesAction->trigger();
  // Seconds with the window's decimal comma, as its other numbers.
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^Gardar notas como MIDI: só os primeiros \\d+,\\d s, "))
          .match(shownCaption)
          .hasMatch())
      << shownCaption.toStdString();
  EXPECT_TRUE(boxes.empty());
  int division = 0;
  const std::vector<TTimedMidiMessage> read = ReadMidiFile(path, &division);
  EXPECT_EQ(WithoutTimes(read), WithoutTimes(kept.Messages()));
  // What was kept is the run's beginning.
  const std::vector<TTimedMidiMessage> sent = Received(*log);
  ASSERT_GT(sent.size(), read.size());
  EXPECT_EQ(WithoutTimes(read),
            WithoutTimes({sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(read.size())}));
}

TEST_F(NoteLogTest, ACancelledSaveLeavesNothingAndNoRunStartsWhileOneIsUnderWay) {
  Run(30);
  QTemporaryDir folder;
  const QString path = folder.filePath("notes.mid");
  TLongSave& saving = FormControls(form).ChartMenu().Saving();
  saving.SetAnswerEveryMs(0);
  const std::size_t pointsBefore = FormControls(form).Points1()->Count();
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(saving.Busy());
    FormControls(form).Button1()->click();  // refused: the run would replace what is being written
    EXPECT_TRUE(saving.StopThen([] {}));
  });
  FormControls(form).ChartMenu().SaveNotesTo(path);
  EXPECT_FALSE(saving.Busy());
  EXPECT_EQ(FormControls(form).Points1()->Count(), pointsBefore);
  EXPECT_TRUE(boxes.empty());  // a cancel is no failure
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(NoteLogTest, SairDuringASaveEndsTheProgramAndLeavesNoFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TestFolder folder;  // the same folder in the death test's child
  const QString path = folder.filePath("notes.mid");
  EXPECT_EXIT(
      {
        Run(30);
        FormControls(form).ChartMenu().Saving().SetAnswerEveryMs(0);
        QTimer::singleShot(0, [&] { FormControls(form).Button3()->click(); });
        FormControls(form).ChartMenu().SaveNotesTo(path);
        std::fprintf(stderr, "the save returned\n");
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
