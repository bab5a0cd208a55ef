#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "batch_run.h"
#include "run_files.h"
#include "tarvex/tarvex.h"

namespace fs = std::filesystem;

namespace tarvex_host {

namespace {

// Puts a finished output in place with one rename (a copy across file systems);
// false, with no part of it left in place, when neither works.
bool Move_Into_Place(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(from, ec);
        return true;
    }
    why = "Cannot move " + from.filename().string() + " into " + to.parent_path().string() + ": " + ec.message() + ".";
    fs::remove(to, ec);
    return false;
}

}  // namespace

// One analysis in its scratch folder; its outputs appear in OUTDIR only once
// complete, and only when the engine could write them whole.
int Run_Child(const fs::path& scratch, const fs::path& out_dir, const fs::path& input) {
    if (chdir(scratch.c_str()) != 0) {
        std::cerr << "cannot enter " << scratch.string() << ": " << std::strerror(errno) << "\n";
        return 3;
    }
    const int32_t rc = TGO(kInterfaceVersion);
    std::fflush(stdout);

    // An interrupt from here on waits until the outputs are in place.
    sigset_t stop;
    sigemptyset(&stop);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stop, s);
    sigprocmask(SIG_BLOCK, &stop, nullptr);

    // Outputs of an earlier run that this one did not write, or could not
    // write whole, would claim its result: they are removed.
    const auto names = Output_Names(input);
    bool whole = rc != kOutputsNotWritten;
    std::string why;
    for (const std::string& name : names) {
        std::error_code ec;
        if (whole && fs::exists(scratch / name, ec)) {
            whole = Move_Into_Place(scratch / name, out_dir / name, why);
            if (whole) continue;
        }
        fs::remove(out_dir / name, ec);
    }
    if (!why.empty()) {
        std::error_code ec;
        for (const std::string& name : names) fs::remove(out_dir / name, ec);
        std::fprintf(stderr, "%s\n", why.c_str());
        return 3;
    }
    std::printf("%s%d\n", kReturnValueTag, rc);
    return std::fflush(stdout) == 0 ? 0 : 3;
}

}  // namespace tarvex_host
