#include "WindowShortcut.h"

#include <QApplication>
#include <QKeyEvent>

TWindowShortcut::TWindowShortcut(const QKeySequence& keys, QWidget* window,
                                 std::function<void()> action)
    : QObject(window), FKeys(keys), FWindow(window), FShortcut(new QShortcut(keys, window)) {
  FShortcut->setContext(Qt::WindowShortcut);
  connect(FShortcut, &QShortcut::activated, this, [action = std::move(action)] { action(); });
  // On the application, so that edits the window makes later are covered as well.
  qApp->installEventFilter(this);
}

TWindowShortcut::~TWindowShortcut() {
  qApp->removeEventFilter(this);
}

bool TWindowShortcut::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (QKeySequence(key->keyCombination()) != FKeys) return false;
  if (static_cast<QWidget*>(watched)->window() != FWindow) return false;
  // Left unaccepted, the key goes to the shortcut instead of the focused widget.
  event->ignore();
  return true;
}
