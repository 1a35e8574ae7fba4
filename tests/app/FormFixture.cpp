#include "FormFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cerrno>

#include <signal.h>

namespace {

QApplication* application = nullptr;

// Names the tests' folder to a death test's child, which runs the test again in a new process.
constexpr char kFolderVariable[] = "QUENDRA_APP_TESTS_FOLDER";
const QString kFolderPrefix = QStringLiteral("quendra-app-tests-");

// Removes the folders that killed runs of the tests left behind: those named for a process that is
// gone.
void RemoveFoldersOfEndedRuns() {
  const QDir temp = QDir::temp();
  for (const QString& name : temp.entryList({kFolderPrefix + u'*'}, QDir::Dirs)) {
    bool ok = false;
    const qint64 pid = QStringView(name).mid(kFolderPrefix.size()).toLongLong(&ok);
    if (ok && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      QDir(temp.filePath(name)).removeRecursively();
  }
}

// The tests' own folder in the system's temporary one: the user's settings (the window remembers
// its menu's switches) and each test's TestFolder. The test program makes it and removes it at its
// end; its death tests' children take it from the environment and leave it.
struct TestsFolder {
  QString path;
  bool owned = false;
};

const TestsFolder& Folder() {
  static const TestsFolder folder = [] {
    if (const QByteArray inherited = qgetenv(kFolderVariable); !inherited.isEmpty())
      return TestsFolder{QFile::decodeName(inherited), false};
    RemoveFoldersOfEndedRuns();
    const QString path =
        QDir::temp().filePath(kFolderPrefix + QString::number(QCoreApplication::applicationPid()));
    qputenv(kFolderVariable, QFile::encodeName(path));
    return TestsFolder{path, true};
  }();
  return folder;
}

class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete application;
    application = nullptr;
    if (Folder().owned) QDir(Folder().path).removeRecursively();
  }
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// Set before anything reads a setting, also in a death test's child.
[[maybe_unused]] const bool settingsKeptApart = [] {
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder().path);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder().path);
  return true;
}();

}  // namespace

TestFolder::TestFolder() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QString name = test == nullptr
                     ? QStringLiteral("outside-a-test")
                     : QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name());
  name.replace(u'/', u'_');  // parameterised tests' names
  FPath = QDir(Folder().path).filePath(QStringLiteral("tests/") + name);
  QDir(FPath).removeRecursively();
  FValid = QDir().mkpath(FPath);
}

TestFolder::~TestFolder() {
  QDir(FPath).removeRecursively();
}

QString TestFolder::filePath(const QString& name) const {
  return QDir(FPath).filePath(name);
}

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
