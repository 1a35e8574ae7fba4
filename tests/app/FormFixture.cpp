#include "FormFixture.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

QApplication* application = nullptr;

const QString& SettingsFolder();

class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete application;
    application = nullptr;
    QDir(SettingsFolder()).removeRecursively();
  }
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// The window remembers its menu's switches in the user's settings: the tests keep theirs in a
// folder of their own, set before anything is read, also in a death test's child.
const QString& SettingsFolder() {
  static const QString folder = QDir::temp().filePath(
      QStringLiteral("quendra-app-tests-%1").arg(QCoreApplication::applicationPid()));
  return folder;
}

[[maybe_unused]] const bool settingsKeptApart = [] {
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsFolder());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsFolder());
  return true;
}();

}  // namespace

void EnsureApplication() {
  if (application != nullptr) return;
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  application = new QApplication(argc, argv);
}

void FormTest::SetUp() {
  EnsureApplication();
  log = std::make_shared<FakeMidiLog>();
  midi.emplace(MakeFakeMidiPlatform({FakeMidiDevice{}}, log));
  // Every test starts from the menu's defaults, whatever an earlier one switched on.
  QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).clear();
  // Galician writes decimals with a comma, as the window's stored defaults do.
  MakeForm(QLocale(QLocale::Galician, QLocale::Spain));
}

void FormTest::TearDown() {
  form.reset();
  midi.reset();
}

void FormTest::MakeForm(const QLocale& locale) {
  form.reset();
  form = std::make_unique<TForm1>(locale);
  form->SetErrorBox([this](const QString& caption, const QString& message) {
    boxes.push_back({caption, message});
  });
  FormControls(form).TermEdit1()->SetBeep([] {});
  FormControls(form).TermEdit1()->SetErrorDialog(
      [](TTermEdit*, const QString&) { return QMessageBox::Cancel; });
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QCoreApplication::processEvents();
}

void FormTest::Run(int steps, int length) {
  FormControls(form).Edit5()->setText(QString::number(steps));
  FormControls(form).Edit6()->setText(QString::number(length));
  FormControls(form).Button1()->click();
}

void DuringStep(TForm1& form, int step, std::function<void()> action) {
  auto* timer = new QTimer(&form);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, &form, [&form, timer, step, action] {
    const TFloatPointlist& points = *FormControls(form).Points1();
    if (points.IsEmpty() || points.Points().back().x < step) return;
    timer->stop();
    action();
  });
  timer->start();
}

int CountHue(const QImage& image, Hue hue, int fromColumn, int toColumn) {
  if (toColumn < 0 || toColumn >= image.width()) toColumn = image.width() - 1;
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = std::max(0, fromColumn); x <= toColumn; ++x) {
      const QColor c = image.pixelColor(x, y);
      const int r = c.red(), g = c.green(), b = c.blue();
      bool match = false;
      switch (hue) {
        case Hue::Navy:
          match = b > r + 40 && b > g + 40;
          break;
        case Hue::Maroon:
          match = r > g + 40 && r > b + 40;
          break;
        case Hue::Teal:
          match = g > r + 40 && b > r + 40;
          break;
      }
      count += match ? 1 : 0;
    }
  }
  return count;
}
