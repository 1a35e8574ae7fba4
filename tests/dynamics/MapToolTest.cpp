// The quendra-map tool: its output lines, defaults, exit codes, and the sound of its MIDI file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PitchAnalysis.h"
#include "ShellCommand.h"

namespace {

struct ToolRun {
  std::string out;
  std::string err;
  int exitCode = -1;
};

// A folder of its own for each test, removed at its end.
class MapToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/quendra-map-test.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    FDir = name;
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  // Runs a shell command line and collects its standard output, standard error and exit code.
  ToolRun Run(const std::string& command) const {
    const std::string errFile = FDir + "/stderr";
    const ShellRun shell = RunShell(command + " 2>" + errFile);
    ToolRun run{shell.out, "", shell.exitCode};
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
  }

  ToolRun Map(const std::string& args) const { return Run(std::string(QUENDRA_MAP) + " " + args); }

  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FDir)) {
      if (entry.path().filename() != "stderr") names.push_back(entry.path().filename());
    }
    return names;
  }

  std::string FDir;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(MapToolTest, OrbitPrintsOneLinePerStepWithAColumnPerStartValue) {
  const ToolRun run = Map("orbit --steps 2 --param R=3.83 'R*X*(1-X)' 0.4 0.5");
  EXPECT_EQ(run.exitCode, 0);
  // The values of 3.83*x*(1-x) in double arithmetic, left to right, as %.17g.
  EXPECT_EQ(run.out,
            "0\t0.40000000000000002\t0.5\n"
            "1\t0.91920000000000002\t0.95750000000000002\n"
            "2\t0.28445930879999998\t0.15585706249999995\n");
  // The default is 100 steps from n = 0; --skip moves the first line on; --deg turns SIN to
  // degrees.
  EXPECT_EQ(Lines(Map("orbit X 1").out).size(), 101u);
  EXPECT_EQ(Map("orbit --skip 3 --steps 1 'X+1' 0").out, "3\t3\n4\t4\n");
  EXPECT_EQ(Map("orbit --deg --steps 1 'SIN(X)' 90").out, "0\t90\n1\t1\n");
  // A fault gives the engine's 0 at its step and the orbit goes on from there, as in the window;
  // the first fault's step and reason go to standard error.
  const ToolRun fault = Map("orbit --steps 3 '1/(X-1)' 2 3");
  EXPECT_EQ(fault.exitCode, 0);
  EXPECT_EQ(fault.out, "0\t2\t3\n1\t1\t0.5\n2\t0\t-2\n3\t-1\t-0.33333333333333331\n");
  EXPECT_NE(fault.err.find("step 2: División por cero !"), std::string::npos) << fault.err;
}

TEST_F(MapToolTest, LyapunovAndPeriodPrintOneLine) {
  // A published value: the 2-cycle at R = 3.2 has lambda = ln|4 + 2R - R^2| / 2 = ln(0.16) / 2.
  const ToolRun lyapunov = Map("lyapunov --param R=3.2 'R*X*(1-X)' 0.3");
  EXPECT_EQ(lyapunov.exitCode, 0);
  EXPECT_NEAR(std::stod(lyapunov.out), 0.5 * std::log(0.16), 1e-9);
  EXPECT_EQ(Map("lyapunov --param R=2 'R*X*(1-X)' 0.25").out, "-inf\n");
  const ToolRun fault = Map("lyapunov '1/(X-1)' 2");
  EXPECT_EQ(fault.out, "nan\n");
  EXPECT_EQ(fault.exitCode, 0);
  EXPECT_NE(fault.err.find("step 2: División por cero !"), std::string::npos) << fault.err;
  EXPECT_EQ(Map("lyapunov --param R=4.5 'R*X*(1-X)' 0.4").out, "nan\n");

  EXPECT_EQ(Map("period --param R=3.83 'R*X*(1-X)' 0.4").out, "3\n");
  EXPECT_EQ(Map("period --param R=3.46 'R*X*(1-X)' 0.4").out, "4\n");
  EXPECT_EQ(Map("period --param R=4 'R*X*(1-X)' 0.4").out, "0\n");
}

TEST_F(MapToolTest, ShadowPrintsWhereRoundingPartsTheOrbitFromTheTrueOne) {
  // Departure steps of the same maps in 500-digit decimal arithmetic.
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      {"shadow '4*x*(1-x)' 0.3", "49\n"},
      {"shadow --param R=3.9 'R*x*(1-x)' 0.4", "57\n"},
      {"shadow '1-ABS(2*X-1)' 0.3", "50\n"},
      {"shadow '3,2*x*(1-x)' 0.3", "none\n"},
      // Within K+N steps only; --skip does not move the count's start.
      {"shadow --steps 48 '4*x*(1-x)' 0.3", "none\n"},
      {"shadow --skip 40 --steps 9 '4*x*(1-x)' 0.3", "49\n"},
      // 53 bits round as the double orbit does.
      {"shadow --bits 53 '4*x*(1-x)' 0.3", "none\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Map(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args;
    EXPECT_EQ(run.out, c.out) << c.args << run.err;
  }
  // A tighter tolerance parts them sooner.
  EXPECT_LT(std::stoi(Map("shadow --tolerance 1e-6 '4*x*(1-x)' 0.3").out), 49);
  // A fault ends the shadow with the engine's reason.
  const ToolRun fault = Map("shadow '1/(X-0,5)' 0.5");
  EXPECT_EQ(fault.out, "none\n");
  EXPECT_NE(fault.err.find("step 1: División por cero !"), std::string::npos) << fault.err;

  for (const char* args : {"shadow X 1 2", "shadow --bits 52 X 1", "shadow --tolerance 0 X 1",
                           "orbit --tolerance 1 X 1"}) {
    EXPECT_EQ(Map(args).exitCode, 2) << args;
  }
}

TEST_F(MapToolTest, OrbitShadowAddsTheShadowAfterEachColumn) {
  // 0.1 is read as 1/10: three times it is the double nearest 0.3, not 3 times the double 0.1.
  EXPECT_EQ(Map("orbit --shadow --steps 1 'X*0.1' 3 30").out,
            "0\t3\t3\t30\t30\n1\t0.30000000000000004\t0.29999999999999999\t3\t3\n");
  // The shadow goes on past the departure: at step 50 the two are far apart.
  const std::vector<std::string> lines =
      Lines(Map("orbit --shadow --skip 50 --steps 0 '4*x*(1-x)' 0.3").out);
  ASSERT_EQ(lines.size(), 1u);
  double n, x, s;
  ASSERT_EQ(std::sscanf(lines[0].c_str(), "%lf\t%lf\t%lf", &n, &x, &s), 3);
  EXPECT_GT(std::fabs(x - s), 0.01);
}

TEST_F(MapToolTest, BifurcationPrintsTheValuesOfEveryColumn) {
  const ToolRun run = Map("bifurcation --sweep R=2.8:3.2:3 --steps 2 'R*X*(1-X)' 0.4");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 6u);
  // The parameter as the shortest text of its double: the sweep's ends as typed.
  EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), "2.8");
  EXPECT_EQ(lines[2].substr(0, lines[2].find('\t')), "3");
  EXPECT_EQ(lines[5].substr(0, lines[5].find('\t')), "3.2");
  // Defaults: 300 values per column; a column that escapes has fewer and says so.
  EXPECT_EQ(Lines(Map("bifurcation --sweep R=3.5:3.6:2 'R*X*(1-X)' 0.4").out).size(), 600u);
  const ToolRun escape = Map("bifurcation --sweep R=4.5:4.5:1 'R*X*(1-X)' 0.4");
  EXPECT_EQ(escape.out, "");
  EXPECT_NE(escape.err.find("faults or escapes"), std::string::npos) << escape.err;
}

TEST_F(MapToolTest, SettledBifurcationColumnsShowTheBranchesNextToADoubling) {
  // Just below the doubling 4 -> 8 at R = 3.5440903596 the orbit comes to its 4-cycle slowly: the
  // default transient still shows the approach, --settle the four branches.
  auto branches = [](const std::string& out) {
    std::map<std::string, std::set<long long>> columns;
    for (const std::string& line : Lines(out)) {
      const std::size_t tab = line.find('\t');
      columns[line.substr(0, tab)].insert(std::llround(std::stod(line.substr(tab + 1)) * 1e6));
    }
    std::vector<std::size_t> counts;
    for (const auto& [p, values] : columns) counts.push_back(values.size());
    return counts;
  };
  const std::string sweep = " --sweep R=3.54399:3.54400:2 'R*X*(1-X)' 0.4";
  const ToolRun settled = Map("bifurcation --settle" + sweep);
  EXPECT_EQ(settled.exitCode, 0) << settled.err;
  EXPECT_EQ(branches(settled.out), (std::vector<std::size_t>{4, 4}));
  for (std::size_t count : branches(Map("bifurcation" + sweep).out)) EXPECT_GT(count, 4u);
}

TEST_F(MapToolTest, SeparationPrintsTheDistanceOrItsFittedSlope) {
  const ToolRun run = Map("separation --steps 2 --skip 1 --param R=3.83 'R*X*(1-X)' 0.4 0.5");
  EXPECT_EQ(run.exitCode, 0);
  // |f(0.4) - f(0.5)| and |f(f(0.4)) - f(f(0.5))| in double arithmetic, as %.17g.
  const double a1 = 3.83 * 0.4 * 0.6, b1 = 3.83 * 0.5 * 0.5;
  const double a2 = 3.83 * a1 * (1 - a1), b2 = 3.83 * b1 * (1 - b1), a3 = 3.83 * a2 * (1 - a2),
               b3 = 3.83 * b2 * (1 - b2);
  char expected[128];
  std::snprintf(expected, sizeof expected, "1\t%.17g\n2\t%.17g\n3\t%.17g\n", std::fabs(a1 - b1),
                std::fabs(a2 - b2), std::fabs(a3 - b3));
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(Lines(Map("separation X 0 1").out).size(), 101u);

  // The tent map stretches every distance by exactly 2: the slope is ln 2, over the steps from
  // 10 |d0| = 1e-8 (2^4 * 1e-9) to 0.1 (2^26 * 1e-9 = 0.067, the next doubling is beyond).
  const ToolRun tent = Map("separation --fit '1-ABS(2*X-1)' 0.3 0.300000001");
  EXPECT_EQ(tent.exitCode, 0);
  const std::vector<std::string> fields = [&] {
    std::vector<std::string> f;
    std::istringstream in(tent.out);
    for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
    return f;
  }();
  ASSERT_EQ(fields.size(), 3u) << tent.out;
  EXPECT_NEAR(std::stod(fields[0]), std::log(2.0), 1e-9);
  EXPECT_EQ(fields[1], "4");
  EXPECT_EQ(fields[2], "26\n");

  // A stable cycle pulls the orbits together: no exponential phase, and why.
  const ToolRun stable = Map("separation --fit --param R=3.2 'R*X*(1-X)' 0.3 0.3000001");
  EXPECT_EQ(stable.exitCode, 0);
  EXPECT_EQ(stable.out, "none\n");
  EXPECT_NE(stable.err.find("never reached 10 times"), std::string::npos) << stable.err;
  EXPECT_EQ(Map("separation --fit X 0.3 0.3").out, "none\n");
}

TEST_F(MapToolTest, ExitCodesTellACompileErrorFromABadCommandLine) {
  const ToolRun compile = Map("orbit 'SIN X' 1");
  EXPECT_EQ(compile.exitCode, 1);
  EXPECT_EQ(compile.out, "");
  EXPECT_NE(compile.err.find("'(' falta ! at character 5\n  SIN X\n      ^"), std::string::npos)
      << compile.err;
  EXPECT_EQ(Map("period '' 1").exitCode, 1);

  for (const char* args : {"",
                           "spin X 1",
                           "orbit X",
                           "orbit",
                           "orbit X 0,4",
                           "orbit X 1e999",
                           "orbit --steps -1 X 1",
                           "orbit --steps 1.5 X 1",
                           "orbit --bogus X 1",
                           "orbit --param E=1 X 1",
                           "orbit --param R X 1",
                           "orbit --param X=1 X 1",
                           "lyapunov X 1 2",
                           "lyapunov --steps 0 X 1",
                           "period X 1 2",
                           "bifurcation X 1",
                           "bifurcation --sweep R=1:2 X 1",
                           "bifurcation --sweep R=1:2:0 X 1",
                           "bifurcation --sweep R=1:2:3 --param R=1 X 1",
                           "notes X 1",
                           "separation X 1",
                           "separation X 1 2 3",
                           "notes --midi f.mid X 1 2 3 4",
                           "notes --midi f.mid --length x X 1",
                           "orbit --skip 2000000000 --steps 2000000000 X 1"}) {
    const ToolRun run = Map(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << args;
  }
  const ToolRun help = Map("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("quendra-map bifurcation [COMMON] [--settle] --sweep L=FROM:TO:COUNT"),
            std::string::npos);
  EXPECT_EQ(Map("notes --help").exitCode, 0);
}

TEST_F(MapToolTest, AFileThatCannotBeWrittenLeavesNothingBehind) {
  // A folder in the way of the file, and a folder that does not exist.
  std::filesystem::create_directory(FDir + "/taken.mid");
  const ToolRun taken = Map("notes --steps 3 --midi " + FDir + "/taken.mid X 0.4");
  EXPECT_EQ(taken.exitCode, 1);
  EXPECT_NE(taken.err.find("Is a directory"), std::string::npos) << taken.err;
  const ToolRun missing = Map("notes --steps 3 --midi " + FDir + "/no/such.mid X 0.4");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"taken.mid"});
  // Standard output on a full disk: the buffered lines fail only at the end, and that is an error.
  const ToolRun full = Map("orbit --steps 100000 X 1 >/dev/full");
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_NE(full.err.find("standard output: No space left on device"), std::string::npos)
      << full.err;
}

// Reads a raw rendering: interleaved 16-bit stereo at 44100 Hz, mixed to mono.
std::vector<float> ReadRawStereo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<float> mono;
  std::int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
    mono.push_back((frame[0] + frame[1]) / 65536.0f);
  }
  return mono;
}

TEST_F(MapToolTest, TheFirstNoteOfTheDefaultsSoundsAtFourHundredSixtySixHertz) {
  const std::string soundFont = std::filesystem::exists("/usr/share/sounds/sf2/default-GM.sf2")
                                    ? "/usr/share/sounds/sf2/default-GM.sf2"
                                    : "/usr/share/sounds/sf2/TimGM6mb.sf2";
  ASSERT_TRUE(std::filesystem::exists(soundFont));
  const std::string mid = FDir + "/defaults.mid", raw = FDir + "/defaults.raw";
  // The window's defaults: the logistic map at 3.83 from 0.4, notes of 240 ms, range 24.
  ASSERT_EQ(Map("notes --steps 4 --midi " + mid + " '3,83*x*(1-x)' 0.4").exitCode, 0);
  const ToolRun render = Run("fluidsynth -ni -g 1 -F " + raw + " -T raw -O s16 -r 44100 " +
                             soundFont + " " + mid + " >/dev/null");
  ASSERT_EQ(render.exitCode, 0) << render.err;
  const std::vector<float> samples = ReadRawStereo(raw);
  ASSERT_GT(samples.size(), 44100u / 2);
  // The first note: x_1 = 0.9192, note 70 (A#4). Its middle 160 ms, clear of onset and release.
  const std::vector<float> firstNote(samples.begin() + 44100 * 40 / 1000,
                                     samples.begin() + 44100 * 200 / 1000);
  ASSERT_GT(Rms(firstNote), 1e-3) << "silent rendering";
  EXPECT_NEAR(DominantFrequency(firstNote, 44100, 300, 700), NoteFrequency(70), 466.16 * 0.01);
  EXPECT_NEAR(NoteFrequency(70), 466.16, 0.01);
}

}  // namespace

TEST_F(MapToolTest, LyapunovAndPeriodSweepWithHeaderAndDigits) {
  // λ of the logistic map: ln|2 - R| on the fixed point (R = 2.8, 3), ln 2 at R = 4.
  const ToolRun lyapunov = Map("lyapunov --header --digits 5 --sweep R=2.8:4:3 'R*X*(1-X)' 0.4");
  EXPECT_EQ(lyapunov.exitCode, 0);
  const std::vector<std::string> lines = Lines(lyapunov.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "p\tlambda");
  EXPECT_EQ(lines[1], "2.8\t-0.22314");  // ln 0.8 = -0.223144
  EXPECT_EQ(lines[3], "4\t0.69315");     // ln 2 = 0.693147
  EXPECT_EQ(lines[2].substr(0, 4), "3.4\t");
  // Periods through the doublings at 3 and 1 + sqrt(6) and the window of period 3 at 3.83.
  EXPECT_EQ(Map("period --sweep R=2.8:3.5:3 'R*X*(1-X)' 0.4").out, "2.8\t1\n3.15\t2\n3.5\t4\n");
  EXPECT_EQ(Map("period --header --param R=3.83 'R*X*(1-X)' 0.4").out, "period\n3\n");
  // The default digits give every double back; fewer round it.
  EXPECT_EQ(Map("orbit --steps 1 --digits 3 --header 'X/3' 1").out, "n\tx1\n0\t1\n1\t0.333\n");
  EXPECT_EQ(Map("orbit --steps 1 'X/3' 1").out, "0\t1\n1\t0.33333333333333331\n");
  EXPECT_EQ(
      Map("bifurcation --header --digits 2 --steps 1 --sweep R=2.8:2.8:1 'R*X*(1-X)' 0.4").out,
      "p\tx\n2.8\t0.64\n");  // the fixed point 1 - 1/R = 0.642857
  EXPECT_EQ(Map("period --sweep R=3.8:3.9:2 --param R=3 'R*X*(1-X)' 0.4").exitCode, 2);
}

TEST_F(MapToolTest, PeriodDoublesOneStepPastEachDoubling) {
  // Published: the doublings 1 -> 2 at 3, 2 -> 4 at 1 + sqrt(6), 4 -> 8 at 3.544090, 8 -> 16 at
  // 3.564407, and the period-3 window born at 1 + sqrt(8) out of chaos (no period before it).
  const struct {
    double at;
    int before, after;
  } points[] = {{3.0, 1, 2},
                {1 + std::sqrt(6.0), 2, 4},
                {3.5440903596, 4, 8},
                {3.5644072661, 8, 16},
                {1 + std::sqrt(8.0), 0, 3}};
  for (const auto& point : points) {
    for (const int side : {-1, 1}) {
      std::ostringstream r;
      r.precision(17);
      r << point.at + side * 1e-4;
      const ToolRun run = Map("period --param R=" + r.str() + " 'R*X*(1-X)' 0.4");
      EXPECT_EQ(run.out, std::to_string(side < 0 ? point.before : point.after) + "\n")
          << "R = " << r.str();
      // Settled: no cycle still approached.
      EXPECT_EQ(run.err, "") << "R = " << r.str();
    }
  }
}

TEST_F(MapToolTest, PeriodTellsAnEscapeAndAFaultFromNoPeriod) {
  // Beyond R = 4 the orbit leaves [0, 1] and runs to -infinity (it overflows on the way).
  const ToolRun escape = Map("period --param R=4.5 'R*X*(1-X)' 0.4");
  EXPECT_EQ(escape.exitCode, 0);
  EXPECT_EQ(escape.out, "escapes\n");
  EXPECT_NE(escape.err.find("escaped"), std::string::npos) << escape.err;
  EXPECT_EQ(Map("period '1/X' 0").out, "fails\n");
  EXPECT_EQ(Map("period --param R=4 'R*X*(1-X)' 0.4").out, "0\n");  // chaos: no period
  // At the doubling 1 + sqrt(6) itself the orbit nears its 2-cycle like 1/sqrt(n): the cap of
  // the steps ends the search, and says so.
  const ToolRun slow = Map("period --param R=3.449489742783178 'R*X*(1-X)' 0.4");
  EXPECT_EQ(slow.out, "2\n");
  EXPECT_NE(slow.err.find("approaches a cycle of period 2 but has not reached it within"),
            std::string::npos)
      << slow.err;
  // --help states the defaults.
  const std::string help = Map("period --help").out;
  EXPECT_NE(help.find("default K 5000"), std::string::npos) << help;
  EXPECT_NE(help.find("1024"), std::string::npos);
  EXPECT_NE(help.find("4000000"), std::string::npos);
  EXPECT_NE(Map("lyapunov --help").out.find("N 20000"), std::string::npos);
}

TEST_F(MapToolTest, RangeFindsWhereTheOrbitsStayBounded) {
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      // Published: the logistic map's orbits from inside [0, 1] stay bounded for -2 <= R <= 4.
      {"range R 'R*X*(1-X)' 0.4", "-2\t4\n"},
      // The tent map of slope |U| stays bounded up to slope 2 on either side; past it the orbits
      // escape, some only after thousands of steps.
      {"range U 'U*(0,5-ABS(X-0,5))' 0.3", "-2\t2\n"},
      // |A*SIN(PI*X)| <= |A|: bounded for every A of the window.
      {"range A 'A*SIN(PI*X)' 0.3", "-10\t10\n"},
      // The quadratic map: beyond C = 1/4 every orbit escapes.
      {"range --header --scan -3:3 C 'X*X+C' 0", "from\tto\n-2\t0.25\n"},
      {"range --scan 2:3 R 'R*X*(1-X)' 0.4", "2\t3\n"},
      {"range r 'r*x*(1-x)' 0.4", "-2\t4\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Map(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args;
    EXPECT_EQ(run.out, c.out) << c.args << "\n" << run.err;
  }
  // Orbits that escape for every value, geometrically or by a steady drift, say so (exit 0).
  for (const char* formula : {"X*X+A*A+1", "X+A*A+1"}) {
    const ToolRun escape = Map(std::string("range A '") + formula + "' 0.3");
    EXPECT_EQ(escape.exitCode, 0) << formula;
    EXPECT_EQ(escape.out, "escapes\n") << formula;
    EXPECT_NE(escape.err.find("escapes or fails for every A from -10 to 10"), std::string::npos)
        << escape.err;
  }
  // A bad letter, window or clash is a bad command line.
  EXPECT_EQ(Map("range E 'X*E' 0.4").exitCode, 2);
  EXPECT_EQ(Map("range --scan 3:2 R 'R*X' 0.4").exitCode, 2);
  EXPECT_EQ(Map("range --param R=3 R 'R*X' 0.4").exitCode, 2);
}
