// The formula engine's messages in the window's language. The engine keeps its own words
// (engine/Messages.h, marked there for the translations); the window shows them through here, so
// in Galician they read as written and in another language as its translation says. A text the
// translations do not know (a reason in other words) comes back as it is.
#pragma once

#include <QString>
#include <string>

QString EngineText(const QString& message);
QString EngineText(const std::string& message);

// Why an orbit stopped, or why a run failed, in the window's language: the orbit computations'
// own words (dynamics/Reasons.h) or an engine message, each translated; any other text as it is.
QString ReasonText(const std::string& reason);
