// The quendra-eval command-line tool: output lines and exit codes.
#include <gtest/gtest.h>

#include <string>

#include "ShellCommand.h"

namespace {

using ToolRun = ShellRun;

// `input` becomes the tool's standard input (printf escapes allowed).
ToolRun RunTool(const std::string& args, const std::string& input = "") {
  // The input is printf's format string inside single quotes, so a % or a quote in it would not
  // arrive as written. The exit code is that of the pipeline's last command, the tool.
  return RunShell("printf '" + input + "' | " + QUENDRA_EVAL_TOOL + " " + args + " 2>/dev/null");
}

TEST(Tool, PrintsCompileAndEvaluationLines) {
  const ToolRun run = RunTool("-- '3,83*x*(1-x)' 0.5 0.1");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "compile\t4\t0\t\n"
            "eval\t0.5\t0.95750000000000002\t4\t\n"
            "eval\t0.10000000000000001\t0.34470000000000001\t4\t\n");
}

TEST(Tool, ReportsFailuresAndReadsStandardInput) {
  // A formula that fails to compile still gets its eval line, with value 0 and the compile line's
  // status and message.
  EXPECT_EQ(RunTool("'SIN X' 1").out,
            "compile\t1\t5\t'(' falta !\n"
            "eval\t1\t0\t1\t'(' falta !\n");
  EXPECT_EQ(RunTool("'1/X'").out, "compile\t4\t0\t\n");
  // The fault at 0 does not end the reading: 4 still gives 1/4 = 0.25.
  EXPECT_EQ(RunTool("'1/X'", "0\\n4\\n").out,
            "compile\t4\t0\t\n"
            "eval\t0\t0\t2\tDivisión por cero !\n"
            "eval\t4\t0.25\t4\t\n");
  EXPECT_EQ(RunTool("--deg 'SIN(X)' 90").out, "compile\t4\t0\t\neval\t90\t1\t4\t\n");
  // After -- the leading minus belongs to the formula.
  EXPECT_EQ(RunTool("-- -X 2").out, "compile\t4\t0\t\neval\t2\t-2\t4\t\n");
}

TEST(Tool, BadArgumentsExitWithTwo) {
  for (const char* args : {"", "--deg", "--bogus X", "X 1 zwei", "X ''"}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << args;
  }
  // A bad line on standard input counts too, even after a good one.
  EXPECT_EQ(RunTool("X", "1\\nabc\\n").exitCode, 2);
}

TEST(Tool, HelpDescribesTheLinesAndEndsWithZero) {
  for (const char* args : {"--help", "-h", "--deg --help"}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << args;
    // rfind from position 0 can match only at the very start of the output.
    EXPECT_EQ(run.out.rfind("usage: quendra-eval [--deg] [--] FORMULA [X ...]\n", 0), 0u) << args;
    EXPECT_NE(run.out.find("eval<TAB>X<TAB>value"), std::string::npos) << args;
  }
}

}  // namespace
