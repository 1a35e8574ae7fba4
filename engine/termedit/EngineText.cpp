#include "EngineText.h"

#include <QCoreApplication>

QString EngineText(const QString& message) {
  return QCoreApplication::translate("MathEdit", message.toUtf8().constData());
}

QString EngineText(const std::string& message) {
  return QCoreApplication::translate("MathEdit", message.c_str());
}

QString ReasonText(const std::string& reason) {
  // translate() answers the source itself where a context has no such text.
  const QString own = QCoreApplication::translate("Orbit", reason.c_str());
  return own != QString::fromStdString(reason) ? own : EngineText(reason);
}
