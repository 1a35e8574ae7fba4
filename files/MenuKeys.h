// The keys that open a focused widget's context menu. The menu key arrives from the platform as a
// context menu event of the keyboard; Shift+F10, the other usual key for it, arrives as a plain key
// press that each widget with a menu must take itself.
#pragma once

#include <QKeyEvent>

inline bool IsMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}
