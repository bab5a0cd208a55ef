// Command-line host:
//   tarvex run INPUT [--out DIR] [-v]                               one analysis, in this process
//   tarvex run [-j N] [--out DIR] INPUT|FOLDER... [--keep-failed]   many analyses, one process each
//   tarvex help [run] | --version | --help
//
// A single run writes NAMES.DAT into DIR naming INPUT and the outputs NAME.out
// (report), NAME.plt (plot output file) and NAME.msg (runtime messages), calls
// the engine with DIR as the current directory, then prints the runtime
// messages (their iteration lines with -v only), the error block or the warning
// titles of the report, the meaning of the return value and the paths of the
// three files.
#include "host.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "batch_run.h"
#include "run_files.h"
#include "run_messages.h"
#include "tarvex/tarvex.h"

#ifndef TARVEX_VERSION
// Used only in the --version line; a build that defines TARVEX_VERSION replaces this "unknown".
#define TARVEX_VERSION "unknown"
#endif

namespace fs = std::filesystem;
using namespace tarvex_host;

namespace {

// Exit status 2 covers both bad command lines and run files that cannot be written, as the run
// help promises; Usage and Run_Files_Failure both return it.
constexpr int kExitUsage = 2;

const char* kHelp =
    "Usage: tarvex run INPUT [--out DIR] [-v]\n"
    "       tarvex run [-j N] [--out DIR] INPUT|FOLDER... [--keep-failed]\n"
    "       tarvex help [run]\n"
    "       tarvex --version\n"
    "       tarvex --help\n"
    "\n"
    "Analyses a single pile or drilled shaft under lateral load by the p-y method.\n"
    "\n"
    "Commands:\n"
    "  run        analyses the piles described by problem input files\n"
    "  help run   what run writes and prints, its options and exit status\n"
    "             (the same as tarvex run --help)\n";

// Printed for "help run", and for --help or -h met while scanning run's arguments, which ends the
// command at once with status 0 even when other arguments follow.
const char* kRunHelp =
    "Usage: tarvex run INPUT [--out DIR] [-v]\n"
    "       tarvex run [-j N] [--out DIR] INPUT|FOLDER... [--keep-failed]\n"
    "\n"
    "Analyses the pile described by the problem input file INPUT.\n"
    "\n"
    "The run files are written into DIR (default: the folder of INPUT):\n"
    "  NAMES.DAT   the run file naming the four files of the run\n"
    "  NAME.out    the output report\n"
    "  NAME.plt    the plot output file\n"
    "  NAME.msg    the runtime messages\n"
    "where NAME is the file name of INPUT without its extension. The engine runs\n"
    "with DIR as its current directory.\n"
    "\n"
    "Afterwards the runtime messages are printed without their iteration lines\n"
    "(-v prints them all), then, for an error stop, the error block and, for\n"
    "warnings, the warning titles of the report; then what the engine's return\n"
    "value means and the paths of the three output files.\n"
    "\n"
    "Given several input files, or folders (whose problem files, *.dat, are taken\n"
    "in name order), every analysis runs in a process of its own, N at a time\n"
    "(-j N, default: the number of cores). Each input's three outputs go where a\n"
    "single run puts them, or with --out DIR into DIR/NAME/; they appear only\n"
    "when the analysis has ended and its files were written whole. Progress is\n"
    "shown on a terminal, and a table of the return values, head deflections and\n"
    "maximum moments of the first load case ends the command, with the problem\n"
    "of every run that stopped on an error. The scratch folder of a run whose\n"
    "outputs could not be written, or whose process failed, is removed; with\n"
    "--keep-failed it is kept and the table names it. Ctrl-C stops the\n"
    "remaining runs.\n"
    "\n"
    "Exit status: 0 for a normal end, with or without warnings; 1 when a run\n"
    "stopped on an error or its outputs could not be written; 2 for bad usage\n"
    "or run files that cannot be written; 130 when the runs were interrupted.\n";

// A usage error: its one line and where the help is.
int Usage(const std::string& why) {
    std::cerr << "tarvex: " << why << "; see tarvex --help\n";
    return kExitUsage;
}

// Run files that cannot be written: the reason, and the status of bad usage.
int Run_Files_Failure(const std::string& why) {
    // Unlike Usage, no pointer to the help is added, because the cause lies in the file system and
    // not in the command line.
    std::cerr << "tarvex: " << why << "\n";
    return kExitUsage;
}

int Number_Of_Cores() {
    // sched_getaffinity counts only the cores this process may run on, so a restricted CPU set
    // lowers the default -j; failing that, the online processor count is used, and 1 when even
    // that is unknown.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? int(n) : 1;
}

// The runtime messages (without the iteration lines unless verbose); the error
// block of an error stop where the runtime messages do not show it; the
// warning titles of a run that ended with warnings.
void Print_Run_Messages(const fs::path& msg_file, const fs::path& report_file, int32_t rc, bool verbose) {
    const std::string messages = Read_Text(msg_file);
    // Without -v the iteration lines are dropped from the runtime messages before printing.
    std::cout << (verbose ? messages : Without_Iterations(messages));
    if (rc > 0) {
        const std::vector<std::string> block = Error_Block(Read_Text(report_file));
        // An error block whose first line already appears in the runtime messages is not printed
        // again.
        if (!block.empty() && messages.find(block[0]) == std::string::npos) {
            std::cout << "\n";
            for (const std::string& line : block) std::cout << line << "\n";
        }
    } else if (rc < 0) {
        // A negative return value means warnings, so the report's warning titles follow the
        // messages.
        std::cout << "\n";
        for (const std::string& title : Warning_Titles(Read_Text(report_file))) std::cout << title << "\n";
    }
}

// One analysis in this process, the run files in OUT_DIR (default: the input's folder).
int Run_Single(fs::path input, fs::path out_dir, bool verbose) {
    std::error_code ec;
    // Made absolute and normalized before Path_For_Names compares it with out_dir; errors from
    // absolute are ignored, and a path that does not exist is caught by the engine.
    input = fs::absolute(input, ec).lexically_normal();
    if (out_dir.empty()) out_dir = input.parent_path();
    // The folder is created first so a new --out folder can be used; its error is ignored because
    // the is_directory test below reports any folder that still is missing.
    fs::create_directories(out_dir, ec);
    out_dir = fs::absolute(out_dir, ec).lexically_normal();
    if (!fs::is_directory(out_dir, ec)) return Run_Files_Failure("cannot use output folder: " + out_dir.string());

    const auto files = Output_Names(input);
    const std::string input_entry = Path_For_Names(input, out_dir);
    // Both the NAMES.DAT entry for the input and the report name are checked against kMaxPath
    // before anything is written.
    if (input_entry.size() > kMaxPath || files[0].size() > kMaxPath)
        return Usage("a path is longer than the engine's 256 characters: " + input_entry);
    if (!Write_Names(out_dir, input_entry, files))
        return Run_Files_Failure("cannot write " + (out_dir / "NAMES.DAT").string());

    // The current folder is saved so it can be restored after the engine, which resolves NAMES.DAT
    // and the run files relative to DIR.
    const fs::path here = fs::current_path(ec);
    if (chdir(out_dir.c_str()) != 0)
        return Run_Files_Failure("cannot enter " + out_dir.string() + ": " + std::strerror(errno));
    // Flushing cout before TGO keeps the host's earlier output ahead of anything written during
    // the run; stdout is flushed afterwards for the same ordering with the report below.
    std::cout.flush();
    const int32_t rc = TGO(kInterfaceVersion);
    std::fflush(stdout);
    // A failed return to the old folder is ignored: every path used from here on is absolute,
    // since out_dir was made absolute above.
    if (!here.empty() && chdir(here.c_str()) != 0) {
        // The run is over; staying in DIR changes nothing for the output below.
    }

    Print_Run_Messages(out_dir / files[2], out_dir / files[0], rc, verbose);
    std::cout << "\n" << Meaning(rc) << " (return value " << rc << ")\n";
    std::cout << "Output report:        " << (out_dir / files[0]).string() << "\n";
    std::cout << "Plot output file:     " << (out_dir / files[1]).string() << "\n";
    std::cout << "Runtime message file: " << (out_dir / files[2]).string() << "\n";
    // Warnings (negative values) count as a normal end; any positive value, error or unwritable
    // output, gives kExitError.
    return (rc <= 0) ? kExitNormal : kExitError;
}

bool Is_Problem_File(const fs::directory_entry& e) {
    const std::string name = e.path().filename().string();
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::error_code ec;
    // Extensions compare case-blind, so "A.DAT" counts; NAMES.DAT, written by runs into the same
    // folder, and names starting with '.' are skipped.
    return e.is_regular_file(ec) && ext == ".dat" && name != "NAMES.DAT" && name[0] != '.';
}

// Problem files of a folder, in name order.
std::vector<fs::path> Problem_Files(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // An unreadable folder yields an empty list, which the caller reports as having no problem
    // files.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (Is_Problem_File(e)) files.push_back(e.path());
    // Sorting by path gives the name order in which runs start and table rows appear.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int Host_Main(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    const std::string topic = argc >= 3 ? argv[2] : "";
    // Bare "help", --help and -h print the general help; "help run" is handled next, and any other
    // help form is a usage error.
    if (command == "--help" || command == "-h" || (command == "help" && argc == 2)) {
        std::cout << kHelp;
        return kExitNormal;
    }
    if (command == "help" && argc == 3 && topic == "run") {
        std::cout << kRunHelp;
        return kExitNormal;
    }
    if (command == "help") return Usage(argc == 3 ? "no help on: " + topic : "expected: help [run]");
    if (command == "--version") {
        std::cout << "tarvex " << TARVEX_VERSION << " (engine interface " << kInterfaceVersion << ")\n";
        return kExitNormal;
    }
    // The batch runner starts this same executable with "__run-child" and exactly three paths;
    // with any other count the command falls through to "unknown command".
    if (command == "__run-child" && argc == 5) return Run_Child(argv[2], argv[3], argv[4]);
    if (command.empty()) return Usage("expected a command: run");
    if (command != "run") return Usage("unknown command: " + command);

    std::vector<std::string> names;
    fs::path out_dir;
    int jobs = Number_Of_Cores();
    bool verbose = false, keep_failed = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kRunHelp;
            return kExitNormal;
        }
        if (a == "-v" || a == "--verbose") {
            verbose = true;
        } else if (a == "--keep-failed") {
            keep_failed = true;
        } else if (a == "--out" && i + 1 < argc) {
            // "--out" given last has no value, fails this test and is reported as an unknown
            // argument.
            out_dir = argv[++i];
        } else if (a == "-j" || a == "--jobs" || (a.rfind("-j", 0) == 0 && a.size() > 2)) {
            const std::string n = (a.size() > 2 && a[1] == 'j') ? a.substr(2) : (i + 1 < argc ? argv[++i] : "");
            char* end = nullptr;
            const long v = std::strtol(n.c_str(), &end, 10);
            // The end-pointer test rejects trailing text such as "8x", and the value must lie
            // between 1 and 4096.
            if (n.empty() || *end != '\0' || v < 1 || v > 4096) return Usage("-j needs a number of runs from 1 to 4096");
            jobs = int(v);
        } else if (!a.empty() && a[0] == '-') {
            return Usage("unknown argument: " + a);
        } else {
            names.push_back(a);
        }
    }
    if (names.empty()) return Usage("expected: run INPUT [--out DIR]");

    std::error_code ec;
    // Only a single name that is not a folder runs in this process; a single folder goes through
    // the batch path even when it holds one problem file.
    if (names.size() == 1 && !fs::is_directory(names[0], ec)) {
        if (!fs::is_regular_file(names[0], ec)) return Usage("no such input file: " + names[0]);
        return Run_Single(names[0], out_dir, verbose);
    }

    // Several analyses: every input's folder for its outputs, checked for clashes.
    std::vector<BatchInput> inputs;
    for (const std::string& n : names) {
        if (fs::is_directory(n, ec)) {
            const auto files = Problem_Files(n);
            if (files.empty()) return Usage("no problem files (*.dat) in folder: " + n);
            // For files found in a folder, the shown name is the folder-joined path, and the
            // output folder is filled in below.
            for (const fs::path& f : files) inputs.push_back({f.string(), f, {}});
        } else if (fs::is_regular_file(n, ec)) {
            inputs.push_back({n, n, {}});
        } else {
            return Usage("no such input file or folder: " + n);
        }
    }
    const fs::path out_root = out_dir.empty() ? fs::path() : fs::absolute(out_dir, ec).lexically_normal();
    std::map<fs::path, std::string> claimed;
    for (BatchInput& in : inputs) {
        in.input = fs::absolute(in.input, ec).lexically_normal();
        // With --out each input gets DIR/stem, so a/p.dat and b/p.dat both map to DIR/p/p.out;
        // without it, outputs go beside the input.
        in.out_dir = out_root.empty() ? in.input.parent_path() : out_root / in.input.stem();
        const fs::path report = in.out_dir / Output_Names(in.input)[0];
        // Claims are keyed by report path, so the clash above, or the same input named twice, ends
        // the command before any run starts.
        auto [at, fresh] = claimed.emplace(report, in.shown);
        if (!fresh) return Usage("two inputs would write the same outputs: " + at->second + " and " + in.shown);
    }
    // The jobs in Run_Batch keep pointers to these BatchInput entries, so inputs must stay alive
    // and unchanged until it returns.
    return Run_Batch(inputs, jobs, keep_failed);
}
