// The command-line host: run files, current directory, paths and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/host_run.h"
#include "support/run_dir.h"
#include "support/small_disk.h"

namespace fs = std::filesystem;

namespace tarvex_test {
namespace {

// The input path is relative to the folder the host runs in and holds blanks, so the single quotes
// keep it one argument. The input is empty, so the engine stops on input error 25, and the host
// exits with status 1.
TEST(Host, RelativeInputWithBlanksFromAnotherFolder) {
    RunDir d;
    fs::create_directories(d.path() / "job folder");
    Write_File(d.path() / "job folder" / "pile 1.dat", "");
    HostRun r = Run_Host(d.path(), "run 'job folder/pile 1.dat'");
    EXPECT_EQ(r.status, 1) << r.out;
    // NAMES.DAT goes into the input's own folder. Its lines, in order, are the input name, the
    // report, the plot file and the message file. Each output name takes the stem of the input,
    // "pile 1", with a new extension.
    EXPECT_EQ(Read_File(d.path() / "job folder" / "NAMES.DAT"), "pile 1.dat\npile 1.out\npile 1.plt\npile 1.msg\n");
    EXPECT_TRUE(Has(r.out, "Size of input data file is 0 bytes.  No analysis performed.")) << r.out;
    EXPECT_TRUE(Has(r.out, "The analysis stopped on input error No. 25. (return value 125)")) << r.out;
    // The report path printed on the terminal is the full path, though the input was given
    // relative to the run folder.
    EXPECT_TRUE(Has(r.out, "Output report:        " + (d.path() / "job folder" / "pile 1.out").string())) << r.out;
    EXPECT_TRUE(fs::exists(d.path() / "job folder" / "pile 1.out"));
    EXPECT_TRUE(fs::exists(d.path() / "job folder" / "pile 1.plt"));
    EXPECT_TRUE(fs::exists(d.path() / "job folder" / "pile 1.msg"));
}

// The host runs from the root folder, so the input path and the --out folder are the only paths
// that lead to the files.
TEST(Host, AbsoluteInputWithAnOutputFolder) {
    RunDir d;
    fs::create_directories(d.path() / "in");
    Write_File(d.path() / "in" / "shaft.dat", "");
    const fs::path input = d.path() / "in" / "shaft.dat";
    // Both paths are quoted because the run folder's path is not known to be free of blanks.
    HostRun r = Run_Host("/", "run '" + input.string() + "' --out '" + (d.path() / "results").string() + "'");
    EXPECT_EQ(r.status, 1) << r.out;
    // With --out, NAMES.DAT goes into the output folder and names the input relative to it.
    // "results" and "in" are siblings, so the input is "../in/shaft.dat", and the outputs are bare
    // names inside "results".
    EXPECT_EQ(Read_File(d.path() / "results" / "NAMES.DAT"), "../in/shaft.dat\nshaft.out\nshaft.plt\nshaft.msg\n");
    // The report in the output folder carries the engine's tag INP00025 for the empty input.
    EXPECT_TRUE(Has(Read_File(d.path() / "results" / "shaft.out"), "INP00025"));
    // Nothing is written beside the input when --out is given.
    EXPECT_FALSE(fs::exists(d.path() / "in" / "shaft.out"));
}

// Exit status 0 is for help and version, 2 for each usage error. The usage errors checked are no
// command, run without input, an input that does not exist, and an unknown option.
TEST(Host, UsageAndHelp) {
    RunDir d;
    HostRun help = Run_Host(d.path(), "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "Usage: tarvex run INPUT [--out DIR]")) << help.out;
    EXPECT_TRUE(Has(help.out, "tarvex run [-j N] [--out DIR] INPUT|FOLDER...")) << help.out;
    HostRun version = Run_Host(d.path(), "--version");
    EXPECT_EQ(version.status, 0);
    // rfind(text, 0) == 0 holds only when the output starts with the text, so this checks a
    // prefix. TARVEX_VERSION is pasted into the string literal.
    EXPECT_EQ(version.out.rfind("tarvex " TARVEX_VERSION " (engine interface 6030)\n", 0), 0u) << version.out;
    EXPECT_EQ(Run_Host(d.path(), "").status, 2);
    EXPECT_EQ(Run_Host(d.path(), "run").status, 2);
    EXPECT_EQ(Run_Host(d.path(), "run missing.dat").status, 2);
    // a.dat exists so that the last case fails on --bogus and not on a missing input.
    Write_File(d.path() / "a.dat", "");
    EXPECT_EQ(Run_Host(d.path(), "run a.dat --bogus").status, 2);
}

// Examples are read from the source tree, so these tests depend on the shipped example inputs.
const fs::path kExamples = fs::path(TARVEX_SOURCE_DIR) / "examples";

// The help of `run`, asked for three ways, and the general help that points to it.
TEST(Host, HelpOfRun) {
    RunDir d;
    const HostRun run_help = Run_Host(d.path(), "run --help");
    EXPECT_EQ(run_help.status, 0);
    EXPECT_EQ(run_help.out.rfind("Usage: tarvex run INPUT [--out DIR] [-v]\n", 0), 0u) << run_help.out;
    EXPECT_TRUE(Has(run_help.out, "--keep-failed")) << run_help.out;
    // a.dat is never written in this folder, yet "run a.dat -v --help" still prints the run help
    // with status 0. So --help wins over checking the input and the other arguments.
    for (const char* args : {"help run", "run a.dat -v --help"}) {
        const HostRun r = Run_Host(d.path(), args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out, run_help.out) << args;
    }
    // The general help differs from the run help but names "tarvex run --help".
    for (const char* args : {"--help", "help"}) {
        const HostRun r = Run_Host(d.path(), args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_NE(r.out, run_help.out) << args;
        EXPECT_TRUE(Has(r.out, "tarvex run --help")) << r.out;
    }
}

// A usage error is one line that says what is wrong and where the help is.
TEST(Host, UsageErrorIsOneLine) {
    RunDir d;
    // a.dat exists so each run case below fails on its own reason and not on a missing input.
    Write_File(d.path() / "a.dat", "");
    struct Case {
        const char* args;
        const char* why;
    } cases[] = {
        {"", "expected a command: run"},
        {"analyse a.dat", "unknown command: analyse"},
        {"help me", "no help on: me"},
        {"run", "expected: run INPUT [--out DIR]"},
        {"run a.dat --bogus", "unknown argument: --bogus"},
        {"run missing.dat", "no such input file: missing.dat"},
        {"run -j 0 a.dat a.dat", "-j needs a number of runs from 1 to 4096"},
    };
    // Each error is exactly "tarvex: ", the reason and "; see tarvex --help" with one line end,
    // and exit status 2. For example, "-j 0" is below the allowed range of 1 to 4096.
    for (const Case& c : cases) {
        const HostRun r = Run_Host(d.path(), c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "tarvex: " + std::string(c.why) + "; see tarvex --help\n") << c.args;
    }
}

// By default the terminal shows the runtime messages without the iteration
// lines of the solutions; -v shows them all. The rest is the same.
TEST(Host, IterationLinesOnlyWhenVerbose) {
    RunDir d;
    Write_File(d.path() / "pile.dat", Read_File(kExamples / "pipe_clay_over_sand_study_us.dat"));
    const HostRun quiet = Run_Host(d.path(), "run pile.dat");
    const HostRun verbose = Run_Host(d.path(), "run -v pile.dat");
    ASSERT_EQ(quiet.status, 0) << quiet.out;
    ASSERT_EQ(verbose.status, 0) << verbose.out;
    // The expected quiet output is the verbose output minus two kinds of line: those starting
    // "Analysis Case " and the convergence line. Everything else must match exactly.
    std::string expected;
    for (const std::string& line : Lines(verbose.out))
        if (line.rfind("Analysis Case ", 0) != 0 && line != "The convergence criteria have been met")
            expected += line + "\n";
    EXPECT_EQ(quiet.out, expected);
    // The leading "\n" makes sure the iteration text starts a line.
    EXPECT_TRUE(Has(verbose.out, "\nAnalysis Case 1,   Iteration 1,")) << verbose.out;
    EXPECT_TRUE(Has(verbose.out, "\nThe convergence criteria have been met\n")) << verbose.out;
    // The stage lines stay in the quiet output; only the iteration lines are dropped.
    for (const char* stage : {"\nInput of data completed\n", "\nComputing lateral response of pile for load number 1\n",
                              "\nCompleted Analysis 1\n", "\nThe analysis ended normally. \n"})
        EXPECT_TRUE(Has(quiet.out, stage)) << stage;
}

// An error stop shows its block, problem and solution, on the terminal (a
// block written to the report only after the runtime messages); a run with
// warnings shows their titles. Each is shown once.
TEST(Host, ErrorBlockAndWarningTitlesOnTheTerminal) {
    struct Case {
        const char* example;
        const char* from;  // a line of the example changed for the case
        const char* to;
        int status;
        std::vector<std::string> shown;
    } cases[] = {
        {"soft_clay_free_head_us.dat", "MaxDeflection 100.0\n", "MaxDeflection 0.01\n", 1,
         {"**** Runtime Error No. 9 ****\n\nAn error in the analysis was detected by the program.  \n\n"
          "Problem:  The computed deflection is larger than the specified excess deflection limit.\n",
          "Solution:\nPlease check input values for pile loading and soil properties for accuracy and/or \n"
          "increase the size of the pile if necessary.\n"}},
        {"lrfd_drilled_shaft_us.dat", "LRFD LOADS\n3\n", "LRFD LOADS\n0\n", 1,
         {"\nThe analysis ended due to input error No. 98.\n\n\n***** Input Data Error No. 98 *****\n\n"
          "Number of LRFD loads specified is 0\nThis is outside of the valid range to 1 to 100\n\n"
          "The analysis stopped on input error No. 98. (return value 198)\n"}},
        {"lrfd_drilled_shaft_us.dat", "", "", 0,
         {"\nWarning - Failure for One or More LRFD Load Cases (reported once)\n\n"
          "The analysis ended normally with warning -400 (see the report). (return value -400)\n"}},
    };
    // Each case gets its own folder, so no file of one case is seen by the next.
    for (const Case& c : cases) {
        RunDir d;
        std::string input = Read_File(kExamples / c.example);
        // Only the first occurrence of `from` is changed. With an empty `from`, find returns 0 and
        // zero characters are replaced by nothing, so the third case runs the example unchanged.
        input.replace(input.find(c.from), std::string(c.from).size(), c.to);
        Write_File(d.path() / "pile.dat", input);
        const HostRun r = Run_Host(d.path(), "run pile.dat");
        // Both error stops exit 1. The warning run exits 0 even though the engine returned -400.
        EXPECT_EQ(r.status, c.status) << r.out;
        for (const std::string& text : c.shown) {
            EXPECT_TRUE(Has(r.out, text)) << text << "\n---\n" << r.out;
            // find and rfind agree only when the text occurs exactly once, so a block echoed twice
            // fails here.
            EXPECT_EQ(r.out.find(text), r.out.rfind(text)) << text;
        }
    }
}

// A run whose outputs do not fit on their disk says so, and why, and exits 1.
TEST(Host, OutputsThatDoNotFitOnTheDiskAreAnError) {
    RunDir d;
    // The small disk is made too small for this example's outputs, so a write fails during the
    // run.
    SmallDisk disk(d.path() / "disk", 64 * 1024);
    Write_File(disk.path() / "study.dat", Read_File(kExamples / "pipe_clay_over_sand_study_us.dat"));
    const HostRun r = Run_Host(disk.path(), "run study.dat", disk.shell());
    EXPECT_EQ(r.status, 1) << r.out;
    // Runtime error 51 has return value 251; the host reports it and exits 1.
    EXPECT_TRUE(Has(r.out, "The analysis stopped on runtime error No. 51: an output file could not be written. "
                           "(return value 251)\n"))
        << r.out;
    EXPECT_TRUE(Has(r.out, "**** Runtime Error No. 51 ****")) << r.out;
    // disk.reason() is the failure text the disk gives, which must appear in the problem line
    // after "cannot be written: ".
    EXPECT_TRUE(Has(r.out, " cannot be written: " + disk.reason() + ".\n")) << r.out;
    EXPECT_FALSE(Has(r.out, "The analysis ended normally.")) << r.out;
}

}  // namespace
}  // namespace tarvex_test
