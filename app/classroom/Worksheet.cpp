#include "Worksheet.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <vector>

#include "AtomicSave.h"
#include "LessonTexts.h"
#include "LongSave.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("Worksheet", text);
}

// The document is laid out at the screen's usual 96 dots per inch: an A4 page is then 794 units
// wide, and a chart of the window's width fits it at its own pixels.
constexpr int kDpi = 96;
constexpr double kMarginMm = 15;
constexpr double kAnswerRoom = 110;  // units of the page: about three hand-written lines
// A plot is narrowed to this height, so that a page holds a plot and some text: the explorer's
// diagrams are taller than wide.
constexpr double kPictureHeight = 340;

// A heading with its picture, or a question with its room: moved whole to the next page when they
// would part at a page's end.
struct TKeptTogether {
  QTextBlock first;
  QTextBlock lastBlock;             // the picture's block, or
  QTextFrame* lastFrame = nullptr;  // the room to answer
};

class TSheetWriter {
 public:
  TSheetWriter(QTextDocument& document, double width) : FDocument(document), FWidth(width) {
    FCursor = QTextCursor(&document);
  }

  void Title(const QString& title) {
    QTextCharFormat format;
    format.setFontPointSize(18);
    format.setFontWeight(QFont::Bold);
    FCursor.setCharFormat(format);
    FCursor.insertText(title);
  }

  void Heading(const QString& text) {
    QTextBlockFormat block;
    block.setTopMargin(14);
    block.setBottomMargin(4);
    QTextCharFormat format;
    format.setFontPointSize(13);
    format.setFontWeight(QFont::Bold);
    FCursor.insertBlock(block, format);
    FCursor.insertText(text);
  }

  void Plain(const QString& text) {
    FCursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    FCursor.insertText(text);
  }

  void Markdown(const QString& text) {
    FCursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    FCursor.insertMarkdown(text);
  }

  void Picture(const QString& name, const QImage& image) {
    if (image.isNull()) return;
    const QUrl url(QStringLiteral("quendra:") + name);
    FDocument.addResource(QTextDocument::ImageResource, url, image);
    // At its own size (in the screen's pixels), or narrowed to the page.
    const QSizeF size = image.deviceIndependentSize();
    const double scale = std::min({1.0, FWidth / size.width(), kPictureHeight / size.height()});
    QTextImageFormat format;
    format.setName(url.toString());
    format.setWidth(size.width() * scale);
    format.setHeight(size.height() * scale);
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    const QTextBlock heading = FCursor.block();
    FCursor.insertBlock(block, QTextCharFormat());
    FCursor.insertImage(format);
    FKept.push_back({heading, FCursor.block()});
  }

  // A box to write in, or with the answer written in it.
  void Room(const QString& answer) {
    QTextFrameFormat frame;
    frame.setBorder(0.8);
    frame.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    frame.setPadding(6);
    frame.setTopMargin(4);
    frame.setBottomMargin(8);
    if (answer.isNull()) frame.setHeight(kAnswerRoom);
    const QTextBlock question = FCursor.block();
    QTextFrame* room = FCursor.insertFrame(frame);
    if (!answer.isNull()) FCursor.insertMarkdown(answer);
    FCursor.movePosition(QTextCursor::End);
    FKept.push_back({question, {}, room});
  }

  // Once the text is complete: each heading with its picture and each question with its room on
  // one page, where they fit on one.
  void KeepTogether() {
    const double page = FDocument.pageSize().height();
    QAbstractTextDocumentLayout* layout = FDocument.documentLayout();
    for (const TKeptTogether& kept : FKept) {
      const double top = layout->blockBoundingRect(kept.first).top();
      const double bottom = kept.lastFrame != nullptr
                                ? layout->frameBoundingRect(kept.lastFrame).bottom()
                                : layout->blockBoundingRect(kept.lastBlock).bottom();
      if (std::floor(top / page) == std::floor((bottom - 1) / page) || bottom - top >= page)
        continue;
      QTextBlockFormat format = kept.first.blockFormat();
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(kept.first).setBlockFormat(format);
    }
  }

 private:
  QTextDocument& FDocument;
  double FWidth;
  QTextCursor FCursor;
  std::vector<TKeptTogether> FKept;
};

void WriteSheet(QTextDocument& document, double width, const TWorksheet& sheet) {
  const TLesson& lesson = sheet.lesson;
  TSheetWriter out(document, width);
  out.Title(lesson.title.empty() ? Tr("Folla de traballo") : QString::fromStdString(lesson.title));
  out.Plain(Tr("Nome: ______________________________    Data: ______________"));
  if (!lesson.explanation.empty()) out.Markdown(QString::fromStdString(lesson.explanation));
  out.Heading(Tr("Configuración"));
  out.Plain(sheet.setupInWords);
  out.Heading(Tr("Gráfica"));
  out.Picture(QStringLiteral("chart"), sheet.chart);
  for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
    out.Heading(sheet.plots[i].caption);
    out.Picture(QStringLiteral("plot") + QString::number(i), sheet.plots[i].image);
  }
  if (!lesson.questions.empty()) {
    out.Heading(QuestionsHeading());
    for (std::size_t i = 0; i < lesson.questions.size(); ++i) {
      const TLessonQuestion& question = lesson.questions[i];
      out.Markdown(QStringLiteral("**%1.** ").arg(i + 1) + QString::fromStdString(question.text));
      const bool answered = sheet.answers && !question.answer.empty();
      out.Room(answered ? QStringLiteral("*") + AnswerWord() + QStringLiteral("* ") +
                              QString::fromStdString(question.answer)
                        : QString());
    }
  }
  if (sheet.answers && !lesson.notes.empty()) {
    out.Heading(NotesHeading());
    out.Markdown(QString::fromStdString(lesson.notes));
  }
  out.KeepTogether();
}

}  // namespace

QPageSize::PageSizeId PaperOfLocale(const QLocale& locale) {
  switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
    case QLocale::Philippines:
      return QPageSize::Letter;
    default:
      return QPageSize::A4;
  }
}

QString SaveWorksheetPdf(const QString& path, const TWorksheet& sheet,
                         const std::function<bool(std::size_t, std::size_t)>& progress) {
  return SaveAtomically(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setResolution(kDpi);
    pdf.setPageSize(QPageSize(sheet.paper));
    pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
    pdf.setTitle(QString::fromStdString(sheet.lesson.title));
    pdf.setCreator(QStringLiteral("Quendra"));
    const QRectF page(QPointF(0, 0), pdf.pageLayout().paintRectPixels(kDpi).size());
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&pdf);
    document.setPageSize(page.size());
    WriteSheet(document, page.width() - 2 * document.documentMargin(), sheet);
    const int pages = document.pageCount();
    QPainter painter;
    if (!painter.begin(&pdf)) return file.errorString();
    for (int i = 0; i < pages; ++i) {
      if (progress && !progress(static_cast<std::size_t>(i), static_cast<std::size_t>(pages)))
        return kSaveCancelled;
      if (i > 0) pdf.newPage();
      painter.save();
      painter.translate(0, -i * page.height());
      document.drawContents(&painter, page.translated(0, i * page.height()));
      painter.restore();
    }
    painter.end();
    return QString();
  });
}
