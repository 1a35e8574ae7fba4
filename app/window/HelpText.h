// The long help text the window shows under the chart.
#pragma once

#include <QString>

QString HelpText();
