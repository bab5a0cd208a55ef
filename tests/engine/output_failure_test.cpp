// Output files that cannot be written whole (a full disk, a file over its size
// limit): the run ends on runtime error 51, told on standard error and in the
// files still whole, and never as a normal end.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace tarvex_test {
namespace {

// Writing to this device always fails with ENOSPC, as on a full disk.
const char* kFullDevice = "/dev/full";

std::string Example(const char* name) { return Read_File(fs::path(TARVEX_SOURCE_DIR) / "examples" / name); }

std::string Problem_Line(const std::string& kind, const std::string& path, const std::string& reason) {
    return "Problem:  The " + kind + " " + path + " cannot be written: " + reason + ".";
}

// How a file that is still whole ends after runtime error 51.
std::string Failure_End(const std::string& kind, const std::string& path, const std::string& reason) {
    return "\n\n**** Runtime Error No. 51 ****\n\n" + Problem_Line(kind, path, reason) +
           "\n\nSolution:  Make room on its disk (or raise the quota), or write the outputs to another folder, "
           "and run the analysis again.\n\nThe analysis ended due to runtime error No. 51.\n\n";
}

bool Ends_With(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Each output file in turn on a full disk; an error stop before the failure
// (the empty input file of input error 25) does not hide it.
TEST(OutputFailure, AFileOnAFullDiskIsRuntimeError51) {
    if (!fs::exists(kFullDevice)) GTEST_SKIP() << "no " << kFullDevice;
    const std::string reason = "No space left on device";
    struct Case {
        const char* names;
        const char* input;
        const char* kind;
        bool report_whole, msg_whole;
    } cases[] = {
        {"in.dat\n/dev/full\nplot.txt\nmsg.txt\n", "soft_clay_free_head_us.dat", "output report", false, true},
        {"in.dat\nout.txt\n/dev/full\nmsg.txt\n", "soft_clay_free_head_us.dat", "plot output file", true, true},
        {"in.dat\nout.txt\nplot.txt\n/dev/full\n", "soft_clay_free_head_us.dat", "runtime message file", true, false},
        {"in.dat\n/dev/full\nplot.txt\nmsg.txt\n", nullptr, "output report", false, true},
    };
    for (const Case& c : cases) {
        RunDir d;
        d.write("NAMES.DAT", c.names);
        d.write("in.dat", c.input ? Example(c.input) : "");
        testing::internal::CaptureStderr();
        EXPECT_EQ(d.call(), 251) << c.kind;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("**** Runtime Error No. 51 ****\n\n" + Problem_Line(c.kind, kFullDevice, reason)),
                  std::string::npos)
            << err;
        const std::string end = Failure_End(c.kind, kFullDevice, reason);
        EXPECT_TRUE(!c.report_whole || Ends_With(d.report(), end)) << d.report();
        EXPECT_TRUE(!c.msg_whole || Ends_With(d.msg(), end)) << d.msg();
        for (const std::string& whole : {d.report(), d.msg()})
            EXPECT_EQ(whole.find("The analysis ended normally."), std::string::npos);
    }
}

// A plot output file larger than the lines the engine holds back fails during
// the analysis: the run stops at the end of that load case, not after the last.
TEST(OutputFailure, AFailureDuringTheAnalysisStopsItAtTheEndOfTheLoadCase) {
    if (!fs::exists(kFullDevice)) GTEST_SKIP() << "no " << kFullDevice;
    const std::string input = Example("lrfd_drilled_shaft_us.dat");
    RunDir whole;
    ASSERT_LT(whole.run(input), 0);
    RunDir d;
    d.write("NAMES.DAT", "in.dat\nout.txt\n/dev/full\nmsg.txt\n");
    d.write("in.dat", input);
    testing::internal::CaptureStderr();
    EXPECT_EQ(d.call(), 251);
    testing::internal::GetCapturedStderr();
    const auto cases_done = [](const std::string& msg) {
        size_t n = 0;
        for (size_t at = 0; (at = msg.find("Completed Analysis ", at)) != std::string::npos; ++at) ++n;
        return n;
    };
    EXPECT_GE(cases_done(d.msg()), 1u);
    EXPECT_LT(cases_done(d.msg()), cases_done(whole.msg()));
    EXPECT_TRUE(Ends_With(d.msg(), Failure_End("plot output file", kFullDevice, "No space left on device")));
}

// A plot output file over the file size limit of the process: the part that
// fitted is written and nothing after the gap; the report and the runtime
// messages tell the limit's reason.
TEST(OutputFailure, AFileOverTheFileSizeLimitKeepsOnlyWhatFitted) {
    constexpr rlim_t kLimit = 32768;  // above the report and runtime messages of the example, below its plot file
    const std::string input = Example("soft_clay_free_head_us.dat");
    RunDir whole;
    ASSERT_EQ(whole.run(input), 0);
    ASSERT_LT(whole.report().size(), kLimit);
    ASSERT_GT(whole.plot().size(), kLimit);
    RunDir d;
    d.write("NAMES.DAT", "in.dat\nout.txt\nplot.txt\nmsg.txt\n");
    d.write("in.dat", input);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = kLimit;
    struct sigaction ignore {}, old_action {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old_action);
    testing::internal::CaptureStderr();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int rc = d.call();
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &old_action, nullptr);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(rc, 251);
    EXPECT_NE(err.find(Problem_Line("plot output file", "plot.txt", "File too large")), std::string::npos) << err;
    EXPECT_EQ(d.plot(), whole.plot().substr(0, kLimit));
    const std::string end = Failure_End("plot output file", "plot.txt", "File too large");
    EXPECT_TRUE(Ends_With(d.msg(), end)) << d.msg();
    EXPECT_EQ(d.report(), whole.report().substr(0, whole.report().rfind("\nThe analysis ended normally. ")) + end);
}

}  // namespace
}  // namespace tarvex_test
