// The worksheet of a lesson, a PDF to print and hand out: the title, a line for the student's name,
// the explanation, the set-up in words, the chart as shown with its legend, the plots of the
// explorer and the separation window when they are open, and the questions, each with room to
// answer. The key (`answers`) writes each answer in that room and adds the teacher's notes.
#pragma once

#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "Lesson.h"

// A picture of a window beside the main one, with what it shows.
struct TWorksheetPlot {
  QString caption;
  QImage image;
};

struct TWorksheet {
  TLesson lesson;
  QString setupInWords;  // SetupInWords (LessonTexts.h)
  QImage chart;          // the chart as shown, with its legend below
  std::vector<TWorksheetPlot> plots;
  bool answers = false;
  QPageSize::PageSizeId paper = QPageSize::A4;
};

// Letter where it is the usual paper (the United States, Canada, Mexico and a few countries of the
// Americas, the Philippines), A4 everywhere else.
QPageSize::PageSizeId PaperOfLocale(const QLocale& locale);

// Writes the worksheet as a PDF, atomically, a page at a time between which `progress` (when
// given) may stop it; answers "", the system's reason, or kSaveCancelled.
QString SaveWorksheetPdf(
    const QString& path, const TWorksheet& sheet,
    const std::function<bool(std::size_t done, std::size_t total)>& progress = {});
