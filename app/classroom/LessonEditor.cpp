#include "LessonEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include "LessonTexts.h"

namespace {

// A text as a lesson keeps it: without blank lines at its ends (as the file reads it back).
std::string Kept(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.front().trimmed().isEmpty()) lines.removeFirst();
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  return lines.join(QLatin1Char('\n')).toStdString();
}

QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item != nullptr ? item->text() : QString();
}

QPlainTextEdit* TextEdit(QWidget* parent, const QString& name) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setAccessibleName(name);
  edit->setTabChangesFocus(true);
  return edit;
}

}  // namespace

TLessonEditor::TLessonEditor(QWidget* mainWindow, std::function<QString()> setupInWords,
                             std::function<void()> save)
    : QWidget(mainWindow, Qt::Window), FSetupInWords(std::move(setupInWords)) {
  setObjectName(QStringLiteral("LessonEditor"));
  setWindowTitle(tr("Editar lección"));

  FSetup = new QLabel(this);
  FSetup->setWordWrap(true);
  FSetup->setTextFormat(Qt::PlainText);
  FSetup->setAccessibleName(tr("Configuración que se garda"));
  FTitle = new QLineEdit(this);
  FTitle->setAccessibleName(tr("Título"));
  FExplanation = TextEdit(this, tr("Explicación"));
  FQuestions = new QTableWidget(0, 2, this);
  FQuestions->setAccessibleName(tr("Preguntas"));
  FQuestions->setHorizontalHeaderLabels({tr("Pregunta"), tr("Resposta (opcional)")});
  FQuestions->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  FQuestions->setWordWrap(true);
  // Alt+E and Alt+G, for a teacher at the keyboard.
  FAdd = new QPushButton(tr("&Engadir pregunta"), this);
  FAdd->setAccessibleName(tr("Engadir pregunta"));
  FRemove = new QPushButton(tr("Quitar pregunta"), this);
  FRemove->setAccessibleName(FRemove->text());
  FNotes = TextEdit(this, tr("Notas do profesor"));
  FView = new QTextBrowser(this);
  FView->setOpenExternalLinks(true);
  FView->setAccessibleName(tr("Vista da lección"));
  FNew = new QPushButton(tr("Nova lección"), this);
  FNew->setAccessibleName(FNew->text());
  FSave = new QPushButton(tr("&Gardar lección..."), this);
  FSave->setAccessibleName(tr("Gardar lección..."));
  auto* close = new QPushButton(tr("Pechar"), this);
  close->setAccessibleName(close->text());

  auto* form = new QWidget(this);
  auto* fields = new QFormLayout(form);
  fields->setContentsMargins(0, 0, 0, 0);
  fields->addRow(tr("Título:"), FTitle);
  fields->addRow(tr("Explicación (Markdown):"), FExplanation);
  auto* questionButtons = new QHBoxLayout;
  questionButtons->addWidget(FAdd);
  questionButtons->addWidget(FRemove);
  questionButtons->addStretch();
  auto* questions = new QVBoxLayout;
  questions->addWidget(FQuestions);
  questions->addLayout(questionButtons);
  fields->addRow(tr("Preguntas:"), questions);
  fields->addRow(tr("Notas do profesor (Markdown):"), FNotes);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(form);
  splitter->addWidget(FView);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FNew);
  buttons->addStretch();
  buttons->addWidget(FSave);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FSetup);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  resize(860, 600);

  FViewTimer.setSingleShot(true);
  FViewTimer.setInterval(300);
  connect(&FViewTimer, &QTimer::timeout, this, &TLessonEditor::ShowView);
  connect(FTitle, &QLineEdit::textChanged, this, &TLessonEditor::ScheduleView);
  connect(FExplanation, &QPlainTextEdit::textChanged, this, &TLessonEditor::ScheduleView);
  connect(FNotes, &QPlainTextEdit::textChanged, this, &TLessonEditor::ScheduleView);
  connect(FQuestions, &QTableWidget::itemChanged, this, &TLessonEditor::ScheduleView);
  connect(FAdd, &QPushButton::clicked, this, [this] {
    AddQuestion();
    FQuestions->setCurrentCell(FQuestions->rowCount() - 1, 0);
    FQuestions->editItem(FQuestions->item(FQuestions->rowCount() - 1, 0));
  });
  connect(FRemove, &QPushButton::clicked, this, &TLessonEditor::RemoveQuestion);
  connect(FNew, &QPushButton::clicked, this, [this] { SetTexts(TLesson{}); });
  connect(FSave, &QPushButton::clicked, this, [save = std::move(save)] { save(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  ShowSetup();
  ShowView();
}

TLesson TLessonEditor::Texts() const {
  TLesson lesson;
  lesson.title = FTitle->text().simplified().toStdString();
  lesson.explanation = Kept(FExplanation->toPlainText());
  for (int row = 0; row < FQuestions->rowCount(); ++row) {
    TLessonQuestion question{Kept(CellText(*FQuestions, row, 0)),
                             Kept(CellText(*FQuestions, row, 1))};
    if (!question.text.empty() || !question.answer.empty())
      lesson.questions.push_back(std::move(question));
  }
  lesson.notes = Kept(FNotes->toPlainText());
  return lesson;
}

void TLessonEditor::SetTexts(const TLesson& lesson) {
  FTitle->setText(QString::fromStdString(lesson.title));
  FExplanation->setPlainText(QString::fromStdString(lesson.explanation));
  FQuestions->setRowCount(0);
  for (const TLessonQuestion& question : lesson.questions)
    AddQuestion(QString::fromStdString(question.text), QString::fromStdString(question.answer));
  FNotes->setPlainText(QString::fromStdString(lesson.notes));
  ShowView();
}

void TLessonEditor::ShowSetup() {
  FSetup->setText(tr("Ao gardar, a lección leva a configuración que teña nese momento a xanela "
                     "principal. Agora: %1.")
                      .arg(FSetupInWords()));
}

void TLessonEditor::showEvent(QShowEvent* event) {
  ShowSetup();
  if (focusWidget() == nullptr) FTitle->setFocus();
  QWidget::showEvent(event);
}

void TLessonEditor::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowSetup();
  QWidget::changeEvent(event);
}

void TLessonEditor::AddQuestion(const QString& text, const QString& answer) {
  const int row = FQuestions->rowCount();
  FQuestions->insertRow(row);
  FQuestions->setItem(row, 0, new QTableWidgetItem(text));
  FQuestions->setItem(row, 1, new QTableWidgetItem(answer));
  ScheduleView();
}

void TLessonEditor::RemoveQuestion() {
  const int row = FQuestions->currentRow();
  if (row < 0) return;
  FQuestions->removeRow(row);
  ScheduleView();
}

void TLessonEditor::ScheduleView() {
  FViewTimer.start();
}

void TLessonEditor::ShowView() {
  // Each row as tall as its longest text, so that a long question reads whole.
  FQuestions->resizeRowsToContents();
  const TLesson lesson = Texts();
  QString markdown = LessonMarkdown(lesson, true);
  if (!lesson.title.empty())
    markdown.prepend(QStringLiteral("# ") + QString::fromStdString(lesson.title) +
                     QStringLiteral("\n\n"));
  FView->setMarkdown(markdown);
}
