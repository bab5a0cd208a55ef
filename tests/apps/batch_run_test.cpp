// Many analyses from one `tarvex run`: one process per analysis, outputs where
// single runs put them, the result table, exit statuses and interruption.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/host_run.h"
#include "support/run_dir.h"
#include "support/small_disk.h"

// The process environment, passed on to the tarvex spawned in the interrupt test.
extern char** environ;

namespace fs = std::filesystem;

namespace tarvex_test {
namespace {

// Read once at static initialization; every copy in every test is this one example.
const std::string kExample = Read_File(fs::path(TARVEX_SOURCE_DIR) / "examples" / "soft_clay_free_head_us.dat");
const char* kOutputs[] = {".out", ".plt", ".msg"};

// Gives two-digit names: 1 becomes pile01.dat and 10 becomes pile10.dat. For i from 1 to 99, the
// first six characters are the output stem.
std::string Copy_Name(int i) { return "pile" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".dat"; }

void Write_Copies(const fs::path& folder, int count) {
    fs::create_directories(folder);
    for (int i = 1; i <= count; ++i) Write_File(folder / Copy_Name(i), kExample);
}

// No scratch folder of a run is left in or beside DIR.
bool Scratch_Left(const fs::path& dir) {
    // rfind at position 0 is a prefix test. It is true for any entry, at any depth under dir,
    // whose name begins with ".tarvex-run-".
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().filename().string().rfind(".tarvex-run-", 0) == 0) return true;
    return false;
}

TEST(BatchRun, TenCopiesInParallelGiveTheFilesOfTenSingleRuns) {
    RunDir d;
    Write_Copies(d.path() / "single", 10);
    Write_Copies(d.path() / "batch", 10);
    // Each copy is first run alone in the single folder, giving the reference outputs for the
    // batch.
    for (int i = 1; i <= 10; ++i) ASSERT_EQ(Run_Host(d.path() / "single", "run " + Copy_Name(i)).status, 0);

    HostRun r = Run_Host(d.path(), "run -j 2 batch");
    EXPECT_EQ(r.status, 0) << r.out;
    for (int i = 1; i <= 10; ++i) {
        const std::string stem = Copy_Name(i).substr(0, 6);
        for (const char* ext : kOutputs) {
            const std::string single = Read_File(d.path() / "single" / (stem + ext));
            EXPECT_FALSE(single.empty()) << stem << ext;
            // The batch outputs must be byte-equal to the single-run outputs, and these must not
            // be empty.
            EXPECT_EQ(Read_File(d.path() / "batch" / (stem + ext)), single) << stem << ext;
        }
        // One row per file, with the head deflection and maximum moment of the
        // first load case (the "Line 13" record of its plot output file).
        EXPECT_TRUE(Has(r.out, "batch/" + Copy_Name(i) + "             0  The analysis ended normally.  0.410988 in"
                                                          "      1.1513e+06 in-lbs\n"))
            << r.out;
    }
    // rfind at position 0 checks that the table header opens the output.
    EXPECT_EQ(r.out.rfind("File              Return value  Meaning                       Head deflection  "
                          "Maximum moment\n", 0), 0u) << r.out;
    EXPECT_TRUE(Has(r.out, "\n10 files: 10 ended normally, 0 stopped on an error.\n")) << r.out;
    // Standard output here is a file, so no carriage-return progress may appear.
    EXPECT_FALSE(Has(r.out, "\r")) << "progress is for a terminal only";
    EXPECT_FALSE(fs::exists(d.path() / "batch" / "NAMES.DAT"));
    EXPECT_FALSE(Scratch_Left(d.path()));
}

// An empty input stops only its own analysis. The status is 1, while the other four still end
// normally.
TEST(BatchRun, ABrokenFileStopsAloneAndTheStatusIsOne) {
    RunDir d;
    Write_Copies(d.path() / "jobs", 4);
    Write_File(d.path() / "jobs" / "broken.dat", "");
    HostRun r = Run_Host(d.path() / "jobs", "run -j 2 pile01.dat pile02.dat broken.dat pile03.dat pile04.dat");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(Has(r.out, "\nbroken.dat           125  The analysis stopped on input error No. 25.")) << r.out;
    // Checks that broken.dat's row is followed by its problem line and then by pile03.dat's row,
    // in argument order.
    EXPECT_TRUE(Has(r.out, "No. 25.  -                -\n    Problem: Length of input file is 0 bytes.  No analysis can "
                           "be performed.\npile03.dat"))
        << r.out;
    EXPECT_TRUE(Has(r.out, "\n5 files: 4 ended normally, 1 stopped on an error.\n")) << r.out;
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(Has(Read_File(d.path() / "jobs" / ("pile0" + std::to_string(i) + ".msg")),
                        "The analysis ended normally. "));
    EXPECT_TRUE(Has(Read_File(d.path() / "jobs" / "broken.out"), "INP00025"));
}

// A folder input takes a.DAT despite its upper-case extension and ignores NAMES.DAT and notes.txt.
// Files are listed in name order, and with --out each input's files go into a folder named by its
// stem.
TEST(BatchRun, AFolderInNameOrderWithOneOutputFolderPerInput) {
    RunDir d;
    fs::create_directories(d.path() / "in");
    Write_File(d.path() / "in" / "b.dat", kExample);
    Write_File(d.path() / "in" / "a.DAT", kExample);
    Write_File(d.path() / "in" / "NAMES.DAT", "not a problem\n");
    Write_File(d.path() / "in" / "notes.txt", "not a problem either\n");
    HostRun r = Run_Host(d.path(), "run in --out results -j1");
    EXPECT_EQ(r.status, 0) << r.out;
    const size_t a = r.out.find("in/a.DAT "), b = r.out.find("in/b.dat ");
    EXPECT_TRUE(a != std::string::npos && b != std::string::npos && a < b) << r.out;
    EXPECT_TRUE(Has(r.out, "\n2 files: 2 ended normally")) << r.out;
    // The same files as a single run into the same kind of folder.
    ASSERT_EQ(Run_Host(d.path(), "run in/b.dat --out single/b").status, 0);
    for (const char* ext : kOutputs)
        EXPECT_EQ(Read_File(d.path() / "results" / "b" / (std::string("b") + ext)),
                  Read_File(d.path() / "single" / "b" / (std::string("b") + ext)))
            << ext;
    EXPECT_TRUE(fs::exists(d.path() / "results" / "a" / "a.out"));
    // Outputs go only to the --out folders, never beside the inputs.
    EXPECT_FALSE(fs::exists(d.path() / "in" / "b.out"));
    EXPECT_FALSE(Scratch_Left(d.path()));
}

TEST(BatchRun, BadUsageIsStatusTwo) {
    RunDir d;
    Write_Copies(d.path() / "x", 1);
    Write_Copies(d.path() / "y", 1);
    fs::create_directories(d.path() / "empty");
    struct Case {
        const char* args;
        const char* why;
    } cases[] = {
        {"run -j 0 x y", "-j needs a number of runs from 1 to 4096"},
        {"run -j two x y", "-j needs a number of runs from 1 to 4096"},
        {"run x/pile01.dat x/pile01.dat", "two inputs would write the same outputs: x/pile01.dat and x/pile01.dat"},
        {"run x/pile01.dat y/pile01.dat --out r", "two inputs would write the same outputs"},
        {"run empty x", "no problem files (*.dat) in folder: empty"},
        {"run x missing.dat", "no such input file or folder: missing.dat"},
    };
    // Every usage error must give status 2 and its own message.
    for (const Case& c : cases) {
        HostRun r = Run_Host(d.path(), c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_TRUE(Has(r.out, c.why)) << c.args << "\n" << r.out;
    }
    // No case ran an analysis, so no output exists beside the input.
    EXPECT_FALSE(fs::exists(d.path() / "x" / "pile01.out"));
}

TEST(BatchRun, AnInterruptStopsTheRestAndLeavesOnlyFinishedOutputs) {
    RunDir d;
    constexpr int kCopies = 40;
    Write_Copies(d.path(), kCopies);
    const std::string tarvex = std::string(TARVEX_BIN_DIR) + "/tarvex";
    const std::string table = (d.path() / "table.txt").string();
    // tarvex is spawned directly, with its standard output opened onto table.txt, so that SIGINT
    // reaches the batch process itself mid-run.
    const char* argv[] = {tarvex.c_str(), "run", "-j", "2", d.path().c_str(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, table.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, tarvex.c_str(), &files, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&files);

    // Interrupt once the first analysis has put its outputs in place.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Polls every 5 ms for pile01.msg for up to 120 seconds; SIGINT is sent either way.
    while (!fs::exists(d.path() / "pile01.msg") && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The process must exit with a status of its own rather than die on the signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);

    const std::string out = Read_File(table);
    EXPECT_TRUE(Has(out, "Not run: interrupted.")) << out;
    int finished = 0;
    // Every copy with any output must have all three outputs and have ended normally. At least
    // one, and fewer than all forty, must have finished.
    for (int i = 1; i <= kCopies; ++i) {
        const fs::path stem = d.path() / Copy_Name(i).substr(0, 6);
        const bool any = fs::exists(stem.string() + ".out") || fs::exists(stem.string() + ".plt") ||
                         fs::exists(stem.string() + ".msg");
        if (!any) continue;
        ++finished;
        EXPECT_TRUE(Has(Read_File(stem.string() + ".out"), "The analysis ended normally. ")) << stem;
        EXPECT_TRUE(Has(Read_File(stem.string() + ".plt"), "Line 13:")) << stem;
        EXPECT_TRUE(Has(Read_File(stem.string() + ".msg"), "The analysis ended normally. ")) << stem;
    }
    EXPECT_GE(finished, 1);
    EXPECT_LT(finished, kCopies);
    EXPECT_FALSE(Scratch_Left(d.path()));
}

// The outputs of a run, all of them whole, or none.
void Expect_Whole_Or_None(const fs::path& stem, bool& whole) {
    const bool any = fs::exists(stem.string() + ".out") || fs::exists(stem.string() + ".plt") ||
                     fs::exists(stem.string() + ".msg");
    whole = any;
    if (!any) return;
    EXPECT_TRUE(Has(Read_File(stem.string() + ".out"), "The analysis ended normally. \n\n")) << stem;
    EXPECT_TRUE(Has(Read_File(stem.string() + ".plt"), "Line 13:")) << stem;
    const std::string msg = Read_File(stem.string() + ".msg"), end = "\n\nThe analysis ended normally. \n\n";
    // std::min keeps substr within a .msg shorter than the ending; such a file then fails the
    // comparison.
    EXPECT_EQ(msg.substr(msg.size() - std::min(msg.size(), end.size())), end) << stem;
}

// Three analyses whose outputs do not all fit on their disk: a run that could
// not write its outputs leaves none of them, and its row says why; with
// --keep-failed its scratch folder is kept and named.
TEST(BatchRun, OutputsThatDoNotFitOnTheDiskAreNotMovedIntoPlace) {
    const char* examples[] = {"fixed_head_two_loads_us", "pipe_clay_over_sand_study_us", "soft_clay_free_head_us"};
    // The run is made once without and once with --keep-failed, each time on a fresh SmallDisk
    // sized 96 * 1024. Run_Host is given disk.shell().
    for (const bool keep : {false, true}) {
        RunDir d;
        SmallDisk disk(d.path() / "disk", 96 * 1024);
        for (const char* name : examples)
            Write_File(disk.path() / (std::string(name) + ".dat"),
                       Read_File(fs::path(TARVEX_SOURCE_DIR) / "examples" / (std::string(name) + ".dat")));
        HostRun r = Run_Host(disk.path(), std::string("run -j 2 .") + (keep ? " --keep-failed" : ""), disk.shell());
        EXPECT_EQ(r.status, 1) << r.out;
        int not_written = 0;
        for (const char* name : examples) {
            bool whole = false;
            Expect_Whole_Or_None(disk.path() / name, whole);
            const size_t row = r.out.find("\n./" + std::string(name) + ".dat ");
            ASSERT_NE(row, std::string::npos) << r.out;
            const std::string line = r.out.substr(row + 1, r.out.find('\n', row + 1) - row - 1);
            // A row says the analysis ended normally exactly when that input's outputs are whole.
            EXPECT_EQ(Has(line, "The analysis ended normally."), whole) << line;
            // Rows other than runtime error 51 need no further checks.
            if (!Has(line, " 251  The analysis stopped on runtime error No. 51: an output file could not be written."))
                continue;
            ++not_written;
            // Takes the text after the row. Its first line must be the problem, ending with the
            // disk's reason.
            const std::string problem = r.out.substr(row + 1 + line.size() + 1);
            EXPECT_EQ(problem.rfind("    Problem: The ", 0), 0u) << r.out;
            EXPECT_TRUE(Has(problem.substr(0, problem.find('\n')), " cannot be written: " + disk.reason() + "."))
                << r.out;
            const size_t kept = line.find("Its files are kept in ");
            EXPECT_EQ(kept != std::string::npos, keep) << line;
            if (kept != std::string::npos) {
                const size_t end = line.find(".  ", kept);
                // 22 is the length of "Its files are kept in ", so the folder runs from there up
                // to the ".  " that ends it.
                const fs::path folder = line.substr(kept + 22, end - kept - 22);
                EXPECT_EQ(folder.parent_path(), disk.path()) << line;
                EXPECT_TRUE(fs::exists(folder / "NAMES.DAT")) << line;
            }
        }
        EXPECT_GE(not_written, 1) << r.out;
        EXPECT_FALSE(fs::exists(disk.path() / "NAMES.DAT"));
        // A scratch folder may remain only when --keep-failed was given and some run failed to
        // write.
        EXPECT_EQ(Scratch_Left(disk.path()), keep && not_written > 0) << r.out;
    }
}

// A run process killed by a signal (here the file size limit's) is named with
// its signal, and leaves no output.
TEST(BatchRun, ARunProcessKilledByASignalSaysWhich) {
    RunDir d;
    Write_Copies(d.path(), 2);
    // The shell prefix limits the size of written files for the run processes, so both runs are
    // killed by the signal.
    HostRun r = Run_Host(d.path(), "run -j 2 pile01.dat pile02.dat", "ulimit -f 16;");
    EXPECT_EQ(r.status, 1) << r.out;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(Has(r.out, Copy_Name(i) + "             -  The run process ended on signal SIGXFSZ (File size "
                                               "limit exceeded); no output was written.  -"))
            << r.out;
        // Neither killed run may leave any of its three outputs.
        for (const char* ext : kOutputs) EXPECT_FALSE(fs::exists(d.path() / ("pile0" + std::to_string(i) + ext)));
    }
    EXPECT_TRUE(Has(r.out, "\n2 files: 0 ended normally, 2 stopped on an error.\n")) << r.out;
    EXPECT_FALSE(Scratch_Left(d.path()));
}

// Each running analysis holds a file of the command (its pipe): where the
// system allows few, the runs wait for one another instead of failing.
TEST(BatchRun, FewOpenFilesOnlyDelayTheRuns) {
    RunDir d;
    Write_Copies(d.path(), 20);
    // With ulimit -n 16 and -j 20, all twenty analyses must still end normally with status 0.
    HostRun r = Run_Host(d.path(), "run -j 20 .", "ulimit -n 16;");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "\n20 files: 20 ended normally, 0 stopped on an error.\n")) << r.out;
    EXPECT_FALSE(Scratch_Left(d.path()));
}

}  // namespace
}  // namespace tarvex_test
