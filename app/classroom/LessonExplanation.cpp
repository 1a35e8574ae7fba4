#include "LessonExplanation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

TLessonExplanation::TLessonExplanation(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), FMainWindow(mainWindow) {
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
  if (!isVisible()) {
    // Beside the main window, on its left when there is no room on its right (the explorer
    // opens on the right too).
    const QRect main = FMainWindow->frameGeometry();
    const QScreen* screen = FMainWindow->screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    QPoint at(main.left() - frameGeometry().width() - 8, main.top());
    if (room.isValid() && at.x() < room.left()) at.setX(main.right() + 8);
    move(at);
  }
  show();
  raise();
}
