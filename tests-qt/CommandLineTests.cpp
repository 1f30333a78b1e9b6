/*
 * Checks how the program reads its arguments, first through direct calls of readCommandLine and
 * then through the built binary. The table of cases compares the action, the script and a part of
 * the message without starting a process. The program tests go through runWithoutDisplay, which
 * runs the binary in a shell, sends both output streams to scratch files and hands back their text
 * with the exit status.
 */
#include "host-qt/CommandLine.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Action = CommandLine::Action;

struct ReadCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> script;
    const char* message; // a part of the message, for PrintAndExit and Refuse
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase; a failing case is then reported by its name instead of as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Its cases are registered under the prefix Cases/, so the plain TEST below can use the same suite
// name without a clash.
class ReadCommandLine : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCommandLine, RunsPrintsOrRefusesInOneLine) {
    const ReadCase& c = GetParam();
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.script, c.script);
    EXPECT_NE(line.message.find(c.message), std::string::npos) << line.message;
    // Only refusals must fit on one line: the version text, for one, ends in a line break.
    if (c.action == Action::Refuse) {
        EXPECT_EQ(line.message.find('\n'), std::string::npos);
        EXPECT_NE(line.message.find("dishfolio --help"), std::string::npos);
    }
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores. Two cases fix what --help may override: after a valid --script it still prints the
// usage, but after the unknown -x the line is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCommandLine,
    ::testing::Values(
        ReadCase{"Nothing", {}, Action::Run, std::nullopt, ""},
        ReadCase{"Script", {"--script", "a b.txt"}, Action::Run, "a b.txt", ""},
        ReadCase{"QtOptions",
                 {"-platform", "offscreen", "--style", "Fusion", "-reverse"},
                 Action::Run,
                 std::nullopt,
                 ""},
        ReadCase{"ScriptAmongQtOptions",
                 {"-reverse", "--script", "s", "-display", ":1"},
                 Action::Run,
                 "s",
                 ""},
        ReadCase{"Help", {"--help"}, Action::PrintAndExit, std::nullopt, "Usage: dishfolio"},
        ReadCase{"ShortHelp", {"-h"}, Action::PrintAndExit, std::nullopt, "--script FILE"},
        ReadCase{"HelpAfterOthers",
                 {"--script", "s", "--help"},
                 Action::PrintAndExit,
                 std::nullopt,
                 "Usage: dishfolio"},
        ReadCase{"Version",
                 {"--version"},
                 Action::PrintAndExit,
                 std::nullopt,
                 "dishfolio " DISHFOLIO_VERSION "\n"},
        ReadCase{
            "UnknownOption", {"--bogus"}, Action::Refuse, std::nullopt, "unknown option --bogus"},
        ReadCase{"UnknownBeforeHelp",
                 {"-x", "--help"},
                 Action::Refuse,
                 std::nullopt,
                 "unknown option -x"},
        ReadCase{"LoneDash", {"-"}, Action::Refuse, std::nullopt, "unexpected argument -"},
        ReadCase{"Argument",
                 {"recipes.txt"},
                 Action::Refuse,
                 std::nullopt,
                 "unexpected argument recipes.txt"},
        ReadCase{"ScriptWithoutFile",
                 {"--script"},
                 Action::Refuse,
                 std::nullopt,
                 "--script needs a file"},
        ReadCase{"QtOptionWithoutValue",
                 {"-platform"},
                 Action::Refuse,
                 std::nullopt,
                 "-platform needs a value"}),
    [](const auto& info) { return std::string(info.param.name); });

// One dash or two both count, but the word has to be the option itself: in the last line it is
// only the value of -style.
TEST(ReadCommandLine, NotesAPlatformChosenWithQtsOption) {
    EXPECT_TRUE(readCommandLine({"-platform", "offscreen"}).choosesPlatform);
    EXPECT_TRUE(readCommandLine({"--platform", "wayland"}).choosesPlatform);
    EXPECT_FALSE(readCommandLine({"-style", "platform"}).choosesPlatform);
}

struct Output {
    // The exit code, or 128 plus the signal number if a signal ended the command, as shells count
    // it: signal 11 gives 139.
    int status;
    std::string out;
    std::string err;
};

// Reads the file once and deletes it, so a second call for the same path gives an empty string, as
// does a file that was never made. The stream is a temporary and is closed before the removal.
std::string slurp(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::remove(path.c_str());
    return text.str();
}

// The real program with no display and no Qt platform in its environment.
Output runWithoutDisplay(const std::string& arguments) {
    // The process id keeps test programs running side by side apart. Calls within one process
    // reuse the same two names, which works because they run one after another and slurp removes
    // the files.
    const std::string base =
        ::testing::TempDir() + "dishfolio-command-line-" + std::to_string(::getpid());
    // The arguments go in unquoted so that the shell splits them into words; a caller must quote
    // whatever the shell would interpret.
    const std::string command = "env -i PATH=/usr/bin:/bin '" DISHFOLIO_BINARY "' " + arguments +
                                " </dev/null >'" + base + ".out' 2>'" + base + ".err'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), slurp(base + ".out"),
            slurp(base + ".err")};
}

TEST(CommandLineProgram, AnswersWithoutADisplay) {
    const Output help = runWithoutDisplay("--help");
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(help.out.rfind("Usage: dishfolio [--script FILE]", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    const Output version = runWithoutDisplay("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "dishfolio " DISHFOLIO_VERSION "\n");

    const Output bogus = runWithoutDisplay("--bogus");
    // A refused command line ends with 2, while a script that cannot be read, below, ends with 1.
    EXPECT_EQ(bogus.status, 2);
    EXPECT_EQ(bogus.out, "");
    EXPECT_EQ(bogus.err, "dishfolio: unknown option --bogus (see dishfolio --help)\n");
}

// With -platform offscreen the window starts without a display: here it goes as far as the script.
TEST(CommandLineProgram, QtsPlatformOptionNeedsNoDisplayNamed) {
    // The missing script also makes the run end by itself.
    const Output run = runWithoutDisplay("-platform offscreen --script /no/such/script");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("dishfolio: cannot read the script /no/such/script\n"),
              std::string::npos)
        << run.err;
}

} // namespace
