# quendra_precompile_headers(<target>)
# Precompiles the Qt Widgets, Qt Test and GoogleTest headers that nearly every source of a Qt
# target includes, once per target: each of its sources then skips parsing them (a Qt source
# spends most of its compile time there).
#
# QUENDRA_PCH is on by default, except when a compiler launcher (ccache) is set: ccache caches a
# source that uses a precompiled header only with sloppiness settings of its own, so a developer's
# ccache build does better without them. The test command builds without a launcher, with them.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(quendra_pch_default OFF)
else()
  set(quendra_pch_default ON)
endif()
option(QUENDRA_PCH "Precompile the Qt and GoogleTest headers of the Qt targets" ${quendra_pch_default})

function(quendra_precompile_headers target)
  if(NOT QUENDRA_PCH)
    return()
  endif()
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(headers
    <algorithm> <cmath> <functional> <memory> <optional> <string> <vector>
    <QAction> <QApplication> <QColor> <QCoreApplication> <QFile> <QImage> <QLocale> <QMenu>
    <QObject> <QPainter> <QPen> <QString> <QWidget>)
  # A test target (one that links GoogleTest or Qt Test) gets their headers too.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR "${libraries}" MATCHES "GTest|Qt6::Test")
    list(APPEND headers <gtest/gtest.h> <QTest>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
