# quendra_precompile_headers(<target>)
# Precompiles the Qt Widgets, Qt Test and GoogleTest headers that nearly every source of a Qt
# target includes, once per target: each of its sources then skips parsing them (a Qt source
# spends most of its compile time there).
#
# Off by default: it buys nothing with GCC here. The chart library and its tests (23 sources, two
# headers precompiled) from nothing, RelWithDebInfo, no ccache, on a two-core AMD EPYC: 152.9 s user
# + 27.8 s system without, 151.7 s user + 52.4 s system with. At -O2 -g these sources spend their
# time in code generation rather than in parsing Qt's headers, and each precompiled header is
# 180-250 MB with its debug information, which every source maps again. Worth measuring again with
# another compiler or for targets that include more of Qt. (ccache caches a source that uses a
# precompiled header only with sloppiness settings of its own.)
# Measured again on the AddressSanitizer build (Debug, -g1) of the chart tests, same machine: 93.6 s
# user + 19.7 s system without, 95.6 s + 35.7 s with; a unity build took it to 44 s in all.
option(QUENDRA_PCH "Precompile the Qt and GoogleTest headers of the Qt targets" OFF)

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
