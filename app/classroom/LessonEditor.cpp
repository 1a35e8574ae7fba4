/*
 * Edits a lesson's texts in a form and renders them beside it. Typing, and adding or removing
 * questions, restarts FViewTimer, and its timeout calls ShowView, which gathers the fields through
 * Texts and renders the result. The widgets themselves hold the lesson being written; no second
 * copy is kept in step with them. SetTexts fills the fields and Texts reads them back, while the
 * main window is reached only through the two callbacks.
 */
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
  // Only blank lines at the two ends go; indentation and blank lines in between stay. "\n
  // a\n\nb\n" becomes "  a\n\nb", and a text of nothing but spaces becomes empty.
  QStringList lines = text.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.front().trimmed().isEmpty()) lines.removeFirst();
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  return lines.join(QLatin1Char('\n')).toStdString();
}

QString CellText(const QTableWidget& table, int row, int column) {
  // The table returns null for a cell that was never given an item; such a cell counts as empty.
  const QTableWidgetItem* item = table.item(row, column);
  return item != nullptr ? item->text() : QString();
}

QPlainTextEdit* TextEdit(QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  // Tab moves on to the next field instead of typing a tab, so the whole form can be walked from
  // the keyboard.
  edit->setTabChangesFocus(true);
  return edit;
}

// A row's label, saying what its field is to a screen reader too.
QLabel* RowLabel(QWidget* parent, QWidget* field) {
  auto* label = new QLabel(parent);
  if (field != nullptr) label->setBuddy(field);
  return label;
}

}  // namespace

// Makes the widgets without words, lays them out and connects them; Retranslate comes last because
// it writes to nearly all of them and renders the first view.
TLessonEditor::TLessonEditor(QWidget* mainWindow, std::function<QString()> setupInWords,
                             std::function<void()> save)
    : QWidget(mainWindow, Qt::Window), FSetupInWords(std::move(setupInWords)) {
  setObjectName(QStringLiteral("LessonEditor"));

  // The texts are set by Retranslate.
  FSetup = new QLabel(this);
  FSetup->setWordWrap(true);
  // Plain text, so that a "<" in the set-up's words is shown as it is and not read as markup.
  FSetup->setTextFormat(Qt::PlainText);
  FTitle = new QLineEdit(this);
  FExplanation = TextEdit(this);
  FQuestions = new QTableWidget(0, 2, this);
  FQuestions->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  FQuestions->setWordWrap(true);
  FAdd = new QPushButton(this);
  FRemove = new QPushButton(this);
  FNotes = TextEdit(this);
  FView = new QTextBrowser(this);
  FView->setOpenExternalLinks(true);
  FNew = new QPushButton(this);
  FSave = new QPushButton(this);
  FClose = new QPushButton(this);

  auto* form = new QWidget(this);
  auto* fields = new QFormLayout(form);
  fields->setContentsMargins(0, 0, 0, 0);
  FTitleLabel = RowLabel(form, FTitle);
  fields->addRow(FTitleLabel, FTitle);
  FExplanationLabel = RowLabel(form, FExplanation);
  fields->addRow(FExplanationLabel, FExplanation);
  auto* questionButtons = new QHBoxLayout;
  questionButtons->addWidget(FAdd);
  questionButtons->addWidget(FRemove);
  questionButtons->addStretch();
  auto* questions = new QVBoxLayout;
  questions->addWidget(FQuestions);
  questions->addLayout(questionButtons);
  FQuestionsLabel = RowLabel(form, FQuestions);
  fields->addRow(FQuestionsLabel, questions);
  FNotesLabel = RowLabel(form, FNotes);
  fields->addRow(FNotesLabel, FNotes);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(form);
  splitter->addWidget(FView);
  // Width gained when the window grows is shared 3 to 2 between the form and the view.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FNew);
  buttons->addStretch();
  buttons->addWidget(FSave);
  buttons->addWidget(FClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FSetup);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  resize(860, 600);

  // Starting a running timer begins its 300 ms again, so keys typed 100 ms apart lead to one
  // rendering, 300 ms after the last.
  FViewTimer.setSingleShot(true);
  FViewTimer.setInterval(300);
  connect(&FViewTimer, &QTimer::timeout, this, &TLessonEditor::ShowView);
  connect(FTitle, &QLineEdit::textChanged, this, &TLessonEditor::ScheduleView);
  connect(FExplanation, &QPlainTextEdit::textChanged, this, &TLessonEditor::ScheduleView);
  connect(FNotes, &QPlainTextEdit::textChanged, this, &TLessonEditor::ScheduleView);
  connect(FQuestions, &QTableWidget::itemChanged, this, &TLessonEditor::ScheduleView);
  // AddQuestion appends, so the new row is the last one; its question cell is opened for typing at
  // once.
  connect(FAdd, &QPushButton::clicked, this, [this] {
    AddQuestion();
    FQuestions->setCurrentCell(FQuestions->rowCount() - 1, 0);
    FQuestions->editItem(FQuestions->item(FQuestions->rowCount() - 1, 0));
  });
  connect(FRemove, &QPushButton::clicked, this, &TLessonEditor::RemoveQuestion);
  connect(FNew, &QPushButton::clicked, this, [this] { SetTexts(TLesson{}); });
  // The callback is moved into the handler and lives as long as the connection; the lambda also
  // drops the bool that clicked carries.
  connect(FSave, &QPushButton::clicked, this, [save = std::move(save)] { save(); });
  connect(FClose, &QPushButton::clicked, this, &QWidget::close);
  Retranslate();
}

void TLessonEditor::Retranslate() {
  setWindowTitle(tr("Editar lección"));
  FSetup->setAccessibleName(tr("Configuración que se garda"));
  FTitle->setAccessibleName(tr("Título"));
  FExplanation->setAccessibleName(tr("Explicación"));
  FQuestions->setAccessibleName(tr("Preguntas"));
  FQuestions->setHorizontalHeaderLabels({tr("Pregunta"), tr("Resposta (opcional)")});
  // Alt+E and Alt+G, for a teacher at the keyboard.
  FAdd->setText(tr("&Engadir pregunta"));
  // Written apart from the label, whose "&" marks the shortcut letter and does not belong in a
  // spoken name.
  FAdd->setAccessibleName(tr("Engadir pregunta"));
  FRemove->setText(tr("Quitar pregunta"));
  FRemove->setAccessibleName(FRemove->text());
  FNotes->setAccessibleName(tr("Notas do profesor"));
  FView->setAccessibleName(tr("Vista da lección"));
  FNew->setText(tr("Nova lección"));
  FNew->setAccessibleName(FNew->text());
  FSave->setText(tr("&Gardar lección..."));
  FSave->setAccessibleName(tr("Gardar lección..."));
  FClose->setText(tr("Pechar"));
  FClose->setAccessibleName(FClose->text());
  FTitleLabel->setText(tr("Título:"));
  FExplanationLabel->setText(tr("Explicación (Markdown):"));
  FQuestionsLabel->setText(tr("Preguntas:"));
  FNotesLabel->setText(tr("Notas do profesor (Markdown):"));
  // The set-up in words and the view's headings are the window's words too.
  ShowSetup();
  ShowView();
}

TLesson TLessonEditor::Texts() const {
  TLesson lesson;
  // simplified also folds inner runs of white space: "  Two   orbits " gives "Two orbits".
  lesson.title = FTitle->text().simplified().toStdString();
  lesson.explanation = Kept(FExplanation->toPlainText());
  for (int row = 0; row < FQuestions->rowCount(); ++row) {
    TLessonQuestion question{Kept(CellText(*FQuestions, row, 0)),
                             Kept(CellText(*FQuestions, row, 1))};
    // A row with only an answer is kept. Rows empty in both cells are left out, so a question's
    // index in the lesson may be lower than its row in the table.
    if (!question.text.empty() || !question.answer.empty())
      lesson.questions.push_back(std::move(question));
  }
  lesson.notes = Kept(FNotes->toPlainText());
  return lesson;
}

void TLessonEditor::SetTexts(const TLesson& lesson) {
  FTitle->setText(QString::fromStdString(lesson.title));
  FExplanation->setPlainText(QString::fromStdString(lesson.explanation));
  // The old rows go first, since AddQuestion appends after whatever is there.
  FQuestions->setRowCount(0);
  for (const TLessonQuestion& question : lesson.questions)
    AddQuestion(QString::fromStdString(question.text), QString::fromStdString(question.answer));
  FNotes->setPlainText(QString::fromStdString(lesson.notes));
  // Renders at once, without waiting for the timer that the changed fields have started.
  ShowView();
}

void TLessonEditor::ShowSetup() {
  FSetup->setText(tr("Ao gardar, a lección leva a configuración que teña nese momento a xanela "
                     "principal. Agora: %1.")
                      .arg(FSetupInWords()));
}

void TLessonEditor::showEvent(QShowEvent* event) {
  ShowSetup();
  // The title gets the focus only if no field has it yet, so showing the window again leaves the
  // cursor where it was.
  if (focusWidget() == nullptr) FTitle->setFocus();
  QWidget::showEvent(event);
}

void TLessonEditor::changeEvent(QEvent* event) {
  // ActivationChange comes when the window loses activation too; isActiveWindow picks out the
  // gain, when the set-up may have been changed in the main window meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowSetup();
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TLessonEditor::AddQuestion(const QString& text, const QString& answer) {
  // The count before the insertion is the index of the new last row.
  const int row = FQuestions->rowCount();
  FQuestions->insertRow(row);
  FQuestions->setItem(row, 0, new QTableWidgetItem(text));
  FQuestions->setItem(row, 1, new QTableWidgetItem(answer));
  ScheduleView();
}

void TLessonEditor::RemoveQuestion() {
  const int row = FQuestions->currentRow();
  // currentRow is -1 when no cell is current, for instance in an empty table.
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
  // Rendering from Texts shows the trimmed texts and leaves out empty rows, just as a caller of
  // Texts gets them.
  const TLesson lesson = Texts();
  QString markdown = LessonMarkdown(lesson, true);
  // Without a title no heading is put in front, which would otherwise be a bare "# ".
  if (!lesson.title.empty())
    markdown.prepend(QStringLiteral("# ") + QString::fromStdString(lesson.title) +
                     QStringLiteral("\n\n"));
  FView->setMarkdown(markdown);
}
