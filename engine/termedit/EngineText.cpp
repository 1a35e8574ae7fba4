#include "EngineText.h"

#include <QCoreApplication>

QString EngineText(const QString& message) {
  return QCoreApplication::translate("MathEdit", message.toUtf8().constData());
}

QString EngineText(const std::string& message) {
  return QCoreApplication::translate("MathEdit", message.c_str());
}
