/*
 * Shows one lesson as rendered Markdown, with the teacher's notes behind a check box whose state
 * is kept in the user's settings. FLesson holds the lesson as it was handed in; ShowTexts
 * translates a copy each time the lesson, the check box or the language changes, so a new language
 * starts from the lesson's own words and not from an earlier translation.
 */
#include "LessonExplanation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "BuiltInLessonTexts.h"
#include "LessonTexts.h"
#include "WindowPlacement.h"

namespace {

const QString kTeacherNotesKey = QStringLiteral("lesson/teacherNotes");

QSettings UserSettings() {
  // A QSettings can be neither copied nor moved; this works because the returned object is built
  // directly in the caller.
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

}  // namespace

TLessonExplanation::TLessonExplanation(QWidget* mainWindow, const QWidget* keepInSight)
    : QWidget(mainWindow, Qt::Window), FMainWindow(mainWindow), FKeepInSight(keepInSight) {
  setObjectName(QStringLiteral("LessonExplanation"));
  FTitle = new QLabel(this);
  FTitle->setWordWrap(true);
  QFont titleFont = FTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  FTitle->setFont(titleFont);
  FText = new QTextBrowser(this);
  FText->setOpenExternalLinks(true);
  FTeacherNotes = new QCheckBox(this);
  FTeacherNotes->setObjectName(QStringLiteral("TeacherNotes"));
  // Restored before the signal is connected, so that loading the state neither writes it back nor
  // renders early.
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
  Retranslate();
}

void TLessonExplanation::Retranslate() {
  FText->setAccessibleName(tr("Explicación da lección"));
  FTeacherNotes->setText(tr("Amosar as notas do profesor"));
  FTeacherNotes->setAccessibleName(FTeacherNotes->text());
  ShowTexts();
}

void TLessonExplanation::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TLessonExplanation::Show(const TLesson& lesson) {
  FLesson = lesson;
  ShowTexts();
  // Placed only when about to appear: a window already open stays where the user put it and just
  // changes its texts.
  if (!isVisible() && isWindow()) {
    // Inside the screen, clear of the chart, beside the main window where there is room.
    PlaceWindowClearOf(*this, *FMainWindow, FKeepInSight, QSize(360, 420), QSize(260, 260));
  }
  show();
  raise();
}

void TLessonExplanation::ShowTexts() {
  // A built-in lesson in the window's language.
  const TLesson shown = ShownLesson(FLesson);
  const QString title = QString::fromStdString(shown.title);
  FTitle->setText(title);
  // An untitled lesson still gets a window caption, while the label above the text stays empty.
  setWindowTitle(title.isEmpty() ? tr("Lección") : title);
  FText->setMarkdown(LessonMarkdown(shown, FTeacherNotes->isChecked()));
}
