// Every text that Qt itself draws in the dialogs and menus the program shows is Galician once the
// translation is installed. A text counts as English when it is the source text of an entry of
// qt_gl.ts whose translation differs; anything the walk finds is compared, so a label that Qt
// renames in a later version shows up here as an English leftover rather than passing unseen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "QtTexts.h"
#include "ShownTexts.h"

namespace {

QStringList EnglishAmong(const QStringList& texts) {
  static const QSet<QString> english = ChangedEntries(QStringLiteral(QT_GL_TS), TsSide::Source);
  QStringList found;
  for (const QString& text : texts)
    if (english.contains(WithoutMnemonic(text))) found << text;
  return found;
}

class QtTextsInGalician : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(InstallQtTexts(QStringLiteral("gl"))); }
};

TEST_F(QtTextsInGalician, TheFileDialogsShowNoEnglishWord) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile placed(folder.filePath(QStringLiteral("orbitas.csv")));
  ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
  placed.close();
  for (const auto mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
    QFileDialog dialog(nullptr, QStringLiteral("Gardar valores"), folder.path(),
                       QStringLiteral("CSV (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    const QStringList texts = ShownTexts(dialog);
    EXPECT_EQ(EnglishAmong(texts), QStringList()) << "mode " << mode;
    EXPECT_TRUE(texts.contains(QStringLiteral("Buscar en:"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Nome")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Cancelar")));
    EXPECT_TRUE(texts.contains(mode == QFileDialog::AcceptSave ? QStringLiteral("&Gardar")
                                                               : QStringLiteral("&Abrir")));
  }
}

TEST_F(QtTextsInGalician, MessageBoxesProgressWindowsAndEditMenusAreGalician) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Quendra"), QStringLiteral("?"),
                  QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
  EXPECT_EQ(EnglishAmong(ShownTexts(box)), QStringList());

  QProgressDialog progress(QStringLiteral("Gardando..."), QString(), 0, 10);
  progress.setCancelButtonText(QCoreApplication::translate("QProgressDialog", "Cancel"));
  EXPECT_EQ(EnglishAmong(ShownTexts(progress)), QStringList());
  const QProgressDialog withDefault;  // its own default button text
  EXPECT_EQ(EnglishAmong(ShownTexts(withDefault)), QStringList());

  QLineEdit edit(QStringLiteral("0,4"));
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0);
  EXPECT_EQ(EnglishAmong(entries), QStringList());
  EXPECT_TRUE(entries.contains(QStringLiteral("Seleccionar todo")));
  EXPECT_TRUE(entries.contains(QStringLiteral("&Desfacer")));
}

TEST(QtTexts, AnUnknownLanguageInstallsNothing) {
  EXPECT_FALSE(InstallQtTexts(QStringLiteral("xx")));
}

}  // namespace
