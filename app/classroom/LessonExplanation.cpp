#include "LessonExplanation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "WindowPlacement.h"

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
  FText = new QPlainTextEdit(this);
  FText->setReadOnly(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FTitle);
  layout->addWidget(FText, 1);
  resize(360, 420);
}

void TLessonExplanation::Show(const QString& title, const QString& explanation) {
  FTitle->setText(title);
  setWindowTitle(title.isEmpty() ? tr("Lección") : title);
  FText->setPlainText(explanation);
  if (!isVisible() && isWindow()) {
    // Inside the screen, clear of the chart, beside the main window where there is room.
    PlaceWindowClearOf(*this, *FMainWindow, FKeepInSight, QSize(360, 420), QSize(260, 260));
  }
  show();
  raise();
}
