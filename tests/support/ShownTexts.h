// What the language tests read: the texts a widget tree shows a user, and the entries of a Qt
// Linguist file whose translation is other words than its source (a shown text equal to one of
// those sources was left untranslated).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QXmlStreamReader>

// A text as compared: without its shortcut's ampersand and the blanks around it.
inline QString WithoutMnemonic(QString text) {
  return text.remove(QLatin1Char('&')).trimmed();
}

enum class TsSide { Source, Translation };

// One side (without mnemonics) of every entry of the .ts file at `path` whose translation differs
// from its source.
inline QSet<QString> ChangedEntries(const QString& path, TsSide side) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QSet<QString> entries;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) {
      const QString translation = WithoutMnemonic(xml.readElementText());
      if (translation != WithoutMnemonic(source))
        entries.insert(side == TsSide::Source ? WithoutMnemonic(source) : translation);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

// The texts a user reads in a widget tree: labels, buttons with their tooltips, combo box entries
// (a file dialog's file types) and the item views' column headers.
inline QStringList ShownTexts(const QWidget& root) {
  QStringList texts;
  for (const auto* label : root.findChildren<QLabel*>()) texts << label->text();
  for (const auto* button : root.findChildren<QAbstractButton*>())
    texts << button->text() << button->toolTip();
  for (const auto* combo : root.findChildren<QComboBox*>())
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  for (const auto* view : root.findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) continue;
    for (int column = 0; column < model->columnCount(); ++column)
      texts << model->headerData(column, Qt::Horizontal).toString();
  }
  return texts;
}
