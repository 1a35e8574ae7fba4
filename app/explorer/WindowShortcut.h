// A key combination that acts anywhere in one window, also while a line edit of that window has the
// focus. Line edits claim several Ctrl combinations for their own editing before any shortcut sees
// them (Ctrl+E is "end of line" under X11's key bindings); for this one combination the window's
// edits are told to let it pass.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>
#include <functional>

class TWindowShortcut : public QObject {
  Q_OBJECT

 public:
  // `action` runs when `keys` is pressed while `window` (or any widget in it) is active.
  TWindowShortcut(const QKeySequence& keys, QWidget* window, std::function<void()> action);
  ~TWindowShortcut() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QKeySequence FKeys;
  QWidget* FWindow;
  QShortcut* FShortcut;
};
