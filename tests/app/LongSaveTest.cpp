// Long saves as the user meets them: the file dialog has closed before the save begins, no window
// is modal while it runs, every save of the program (values, notes, pictures, lessons, the
// explorer's values) shows its progress when it outlives kShowAfterMs, and Escape, "Cancelar" and
// "&Saír" stop it at once, leaving the old file as it was and no other. A slow disk is stood in by
// TLongSave's piece delay.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ChartMenu.h"
#include "Classroom.h"
#include "Explorer.h"
#include "FormFixture.h"
#include "Lessons.h"
#include "LongSave.h"

namespace {

using namespace std::chrono_literals;

const QByteArray kOldContent = "what the file held before\n";

class LongSaveTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    Saving().SetAnswerEveryMs(0);
  }

  TChartMenu& Menu() { return FormControls(form).ChartMenu(); }
  TLongSave& Saving() { return Menu().Saving(); }
  QString PathOf(const QString& name) const { return folder.filePath(name); }
  QStringList FolderFiles() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  // A file there before the save, which a stopped save must leave as it was.
  void WriteOld(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOldContent);
  }
  static QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Orbits of `steps` points each, as a long run leaves them.
  void FillOrbits(int steps) {
    for (auto* list : {FormControls(form).Points1().get(), FormControls(form).Points2().get(),
                       FormControls(form).Points3().get()})
      for (int n = 0; n < steps; ++n) list->AddPoint(n, 0.25 + n * 1e-9);
  }

  static QFileDialog* OpenFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
        return dialog;
    return nullptr;
  }

  // Calls `during` from each message handling of the save under way, until it answers true.
  void DuringSave(std::function<bool()> during) {
    auto* timer = new QTimer(form.get());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, form.get(), [this, timer, during] {
      if (!Saving().Busy() || !during()) return;
      timer->stop();
      timer->deleteLater();
    });
    timer->start();
  }

  TestFolder folder;  // the same folder in a death test's child
};

// The user accepts the dialog, then presses Escape on every window that shows while the file is
// written: the dialog was gone before the save began (it used to be destroyed under its own
// accept()), nothing was modal, and the Escape stopped the save.
TEST_F(LongSaveTest, TheFileDialogHasClosedBeforeTheSaveAndEscapeStopsIt) {
  FillOrbits(200'000);
  Saving().SetPieceDelay(40ms);
  const QString path = PathOf("valores.csv");
  WriteOld(path);
  Menu().SaveValuesAction->trigger();
  QFileDialog* dialog = OpenFileDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->selectFile(path);

  bool sawSave = false;
  QStringList escaped;
  QWidget* modal = nullptr;
  bool entriesOffered = true;
  DuringSave([&] {
    if (!sawSave) {
      modal = QApplication::activeModalWidget();
      entriesOffered = Menu().SaveValuesAction->isEnabled() || Menu().SaveNotesAction->isEnabled();
    }
    sawSave = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget == form.get() || !widget->isVisible()) continue;
      escaped << widget->metaObject()->className();
      QTest::keyClick(widget, Qt::Key_Escape);
    }
    return !escaped.isEmpty();
  });
  QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sawSave && !Saving().Busy(); }, 60000));
  EXPECT_EQ(modal, nullptr);
  EXPECT_FALSE(entriesOffered);  // one save at a time
  EXPECT_TRUE(Menu().SaveValuesAction->isEnabled());
  EXPECT_EQ(escaped, QStringList{QStringLiteral("QProgressDialog")});
  EXPECT_EQ(Content(path), kOldContent);
  EXPECT_EQ(FolderFiles(), QStringList{QStringLiteral("valores.csv")});
  EXPECT_TRUE(boxes.empty());
}

// Every save of the program outlives kShowAfterMs on a slow enough disk: each shows its progress
// and stops at once on Escape or "Cancelar".
TEST_F(LongSaveTest, EverySaveShowsItsProgressAndStopsOnEscapeOrCancelar) {
  FormControls(form).TermEdit1()->setText(QStringLiteral("R*x*(1-x)"));
  FormControls(form).TermEdit1()->CheckTerm();
  Run(30);
  FormControls(form).OpenExplorer();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Explorer()->Computing(); }, 180000));
  ASSERT_FALSE(form->Explorer()->Bifurcation()->Columns().empty());
  struct Case {
    QString name;
    std::function<void(const QString&)> save;
  };
  const std::vector<Case> cases = {
      {"valores.csv", [this](const QString& path) { Menu().SaveValuesTo(path); }},
      {"notas.mid", [this](const QString& path) { Menu().SaveNotesTo(path); }},
      {"imaxe.svg", [this](const QString& path) { Menu().SaveImageTo(path); }},
      {"leccion.quendra",
       [this](const QString& path) { form->Classroom().Lessons().SaveTo(path); }},
      {"bifurcacion.csv",
       [this](const QString& path) { form->Explorer()->BifurcationActions()->SaveValuesTo(path); }},
  };
  Saving().SetPieceDelay(std::chrono::milliseconds(TLongSave::kShowAfterMs + 50));
  for (const bool escape : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name.toStdString() + (escape ? " Escape" : " Cancelar"));
      const QString path = PathOf(c.name);
      WriteOld(path);
      QString title;
      QWidget* modal = form.get();
      DuringSave([&] {
        QProgressDialog* progress = Saving().ProgressWindow();
        if (progress == nullptr || !progress->isVisible()) return false;
        title = progress->labelText();
        modal = QApplication::activeModalWidget();
        if (escape) {
          QTest::keyClick(progress, Qt::Key_Escape);
        } else {
          QPushButton* cancel = progress->findChild<QPushButton*>();
          EXPECT_NE(cancel, nullptr);
          if (cancel != nullptr) cancel->click();
        }
        return true;
      });
      c.save(path);
      EXPECT_FALSE(Saving().Busy());
      EXPECT_TRUE(title.startsWith(QStringLiteral("Gardando"))) << title.toStdString();
      EXPECT_EQ(modal, nullptr);
      EXPECT_EQ(Content(path), kOldContent);
      EXPECT_EQ(FolderFiles(), QStringList{c.name});
      EXPECT_TRUE(boxes.empty());
      QFile::remove(path);
    }
  }
}

// "&Saír" during a save begun from the dialog: the program ends with status 0 once the writer has
// unwound, the old file as it was and no other file left.
TEST_F(LongSaveTest, SairDuringASaveFromTheDialogEndsTheProgramAndLeavesTheOldFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QString path = PathOf("valores.csv");
  WriteOld(path);
  EXPECT_EXIT(
      {
        FillOrbits(200'000);
        Saving().SetPieceDelay(40ms);
        Menu().SaveValuesAction->trigger();
        QFileDialog* dialog = OpenFileDialog();
        if (dialog == nullptr) std::exit(4);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(path);
        DuringSave([&] {
          if (Saving().ProgressWindow() == nullptr) return false;
          FormControls(form).Button3()->click();
          return true;
        });
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        QTest::qWait(60000);
        std::fprintf(stderr, "the save did not end the program\n");
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Content(path), kOldContent);
  EXPECT_EQ(FolderFiles(), QStringList{QStringLiteral("valores.csv")});
}

}  // namespace
