#include "LessonExplanation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "LessonTexts.h"
#include "WindowPlacement.h"

namespace {

const QString kTeacherNotesKey = QStringLiteral("lesson/teacherNotes");

QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

}  // namespace

TLessonExplanation::TLessonExplanation(QWidget* mainWindow, const QWidget* keepInSight)
    : QWidget(mainWindow, Qt::Window), FMainWindow(mainWindow), FKeepInSight(keepInSight) {
  setObjectName(QStringLiteral("LessonExplanation"));
  setWindowTitle(tr("Lección"));
  FTitle = new QLabel(this);
  FTitle->setWordWrap(true);
  QFont titleFont = FTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  FTitle->setFont(titleFont);
  FText = new QTextBrowser(this);
  FText->setOpenExternalLinks(true);
  FText->setAccessibleName(tr("Explicación da lección"));
  FTeacherNotes = new QCheckBox(tr("Amosar as notas do profesor"), this);
  FTeacherNotes->setObjectName(QStringLiteral("TeacherNotes"));
  FTeacherNotes->setAccessibleName(FTeacherNotes->text());
  FTeacherNotes->setChecked(UserSettings().value(kTeacherNotesKey, false).toBool());
  connect(FTeacherNotes, &QCheckBox::toggled, this, [this](bool on) {
    UserSettings().setValue(kTeacherNotesKey, on);
    ShowTexts();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FTitle);
  layout->addWidget(FText, 1);
  layout->addWidget(FTeacherNotes);
  resize(360, 420);
}

void TLessonExplanation::Show(const TLesson& lesson) {
  FLesson = lesson;
  const QString title = QString::fromStdString(lesson.title);
  FTitle->setText(title);
  setWindowTitle(title.isEmpty() ? tr("Lección") : title);
  ShowTexts();
  if (!isVisible() && isWindow()) {
    // Inside the screen, clear of the chart, beside the main window where there is room.
    PlaceWindowClearOf(*this, *FMainWindow, FKeepInSight, QSize(360, 420), QSize(260, 260));
  }
  show();
  raise();
}

void TLessonExplanation::ShowTexts() {
  FText->setMarkdown(LessonMarkdown(FLesson, FTeacherNotes->isChecked()));
}
