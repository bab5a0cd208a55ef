#include "batch_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "run_files.h"
#include "run_messages.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace tarvex_host {

namespace {

constexpr int kExitInterrupted = 130;  // 128 + SIGINT, as a shell reports an interrupted command
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kProgressInterval = std::chrono::milliseconds(200);

volatile sig_atomic_t g_stop_signal = 0;

extern "C" void On_Stop_Signal(int signo) { g_stop_signal = signo; }

enum class State { Pending, Running, Done, Failed, Interrupted };  // Pending at the end: not run

constexpr size_t kConsoleKept = 1 << 16;  // bytes of a run process's console output kept, its last ones

struct Job {
    const BatchInput* in = nullptr;
    State state = State::Pending;
    fs::path scratch;
    pid_t pid = 0;
    int console_fd = -1;   // read end of the pipe that carries the run process's standard output and error
    std::string console;   // what the run process printed, its last kConsoleKept bytes
    Clock::time_point started;
    int32_t rc = 0;
    std::string note;      // why a run has no return value
    std::string problem;   // the one-line problem of an error stop
};

std::string Self_Executable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::string Clock_Text(Clock::duration d) {
    const long s = long(std::chrono::duration_cast<std::chrono::seconds>(d).count());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", s / 60, s % 60);
    return buf;
}

// The scratch folder of one run, holding its NAMES.DAT. It lies beside the
// output folder where the input's entry climbs out of it ("../"), so that the
// entry, and with it the report's files block, is the one a single run writes;
// an entry that stays inside resolves through a link to the output folder.
bool Prepare_Scratch(Job& job) {
    const BatchInput& in = *job.in;
    const auto outputs = Output_Names(in.input);
    const std::string entry = Path_For_Names(in.input, in.out_dir);
    if (entry.size() > kMaxPath || outputs[0].size() > kMaxPath) {
        job.note = "A path is longer than the engine's 256 characters.";
        return false;
    }
    const fs::path rel(entry);
    const bool climbs = rel.is_relative() && *rel.begin() == "..";
    std::error_code ec;
    fs::create_directories(in.out_dir, ec);
    std::string tmpl = ((climbs ? in.out_dir.parent_path() : in.out_dir) / ".tarvex-run-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        job.note = "Cannot create a scratch folder beside " + in.out_dir.string() + ": " + std::strerror(errno);
        return false;
    }
    job.scratch = tmpl;
    if (rel.is_relative() && !climbs) fs::create_symlink(in.out_dir / *rel.begin(), job.scratch / *rel.begin(), ec);
    if (!Write_Names(job.scratch, entry, outputs)) {
        job.note = "Cannot write NAMES.DAT into " + job.scratch.string() + ".";
        return false;
    }
    return true;
}

void Remove_Scratch(Job& job) {
    std::error_code ec;
    if (!job.scratch.empty()) fs::remove_all(job.scratch, ec);
}

// Starts `tarvex __run-child` for the job. Its console output comes back
// through a pipe, not a file: the disk may be the thing that failed. A job
// that finds no file left for its pipe while others run stays pending.
bool Launch(Job& job, const std::string& self, bool others_running) {
    job.started = Clock::now();
    if (!Prepare_Scratch(job)) {
        Remove_Scratch(job);
        job.state = State::Failed;
        return false;
    }
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
        const int err = errno;
        Remove_Scratch(job);
        job.scratch.clear();
        if (others_running && (err == EMFILE || err == ENFILE)) return false;
        job.note = std::string("Cannot start the run process: ") + std::strerror(err) + ".";
        job.state = State::Failed;
        return false;
    }
    const std::string scratch = job.scratch.string(), out = job.in->out_dir.string(), input = job.in->input.string();
    const char* argv[] = {self.c_str(), "__run-child", scratch.c_str(), out.c_str(), input.c_str(), nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, pipe_fds[1], STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int err = posix_spawn(&job.pid, self.c_str(), &files, &attr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    close(pipe_fds[1]);
    if (err != 0) {
        close(pipe_fds[0]);
        job.note = std::string("Cannot start the run process: ") + std::strerror(err) + ".";
        Remove_Scratch(job);
        job.state = State::Failed;
        return false;
    }
    fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
    job.console_fd = pipe_fds[0];
    job.state = State::Running;
    return true;
}

// Takes what the run process has printed so far; at its end, all of it.
void Read_Console(Job& job) {
    char buf[4096];
    for (;;) {
        const ssize_t n = read(job.console_fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        job.console.append(buf, size_t(n));
        if (job.console.size() > 2 * kConsoleKept) job.console.erase(0, job.console.size() - kConsoleKept);
    }
}

// The return value the run process printed as its last line; false when it printed none.
bool Read_Return_Value(const std::string& console, int32_t& rc) {
    const size_t at = console.rfind(kReturnValueTag);
    if (at == std::string::npos) return false;
    char* end = nullptr;
    const long v = std::strtol(console.c_str() + at + std::strlen(kReturnValueTag), &end, 10);
    if (*end != '\n') return false;
    rc = int32_t(v);
    return true;
}

// The last line of a text that is not empty.
std::string Last_Line(const std::string& text) {
    std::string last;
    for (size_t b = 0; b < text.size();) {
        size_t e = text.find('\n', b);
        if (e == std::string::npos) e = text.size();
        if (e > b) last = text.substr(b, e - b);
        b = e + 1;
    }
    return last;
}

// A signal by its name and its description: "SIGKILL (Killed)".
std::string Signal_Text(int signo) {
    const char* abbrev = sigabbrev_np(signo);
    const std::string name = abbrev ? std::string("SIG") + abbrev : std::to_string(signo);
    return name + " (" + strsignal(signo) + ")";
}

// The one-line problem of an error stop: from the engine's own console output
// (the errors it writes to standard error), else from the report, else from
// the runtime messages, as moved into place.
std::string Stop_Problem(const Job& job) {
    const auto names = Output_Names(job.in->input);
    for (const std::string& text : {job.console, Read_Text(job.in->out_dir / names[0]),
                                    Read_Text(job.in->out_dir / names[2])}) {
        const std::string problem = Error_Problem(Error_Block(text));
        if (!problem.empty()) return problem;
    }
    return {};
}

// Records how the run process ended; removes its scratch folder, or keeps it
// on request when the run's outputs were not moved into place.
void Finish(Job& job, int status, bool keep_failed) {
    Read_Console(job);
    close(job.console_fd);
    job.console_fd = -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && Read_Return_Value(job.console, job.rc)) {
        job.state = State::Done;
        if (job.rc > 0) job.problem = Stop_Problem(job);
    } else if (g_stop_signal != 0) {
        job.state = State::Interrupted;
        job.note = "Interrupted; no output was written.";
    } else {
        job.state = State::Failed;
        const std::string last = Last_Line(job.console);
        if (WIFSIGNALED(status))
            job.note = "The run process ended on signal " + Signal_Text(WTERMSIG(status)) + "; no output was written.";
        else
            job.note = last.empty() ? "The run process failed; no output was written." : last;
    }
    const bool placed = job.state == State::Done && job.rc != kOutputsNotWritten;
    if (keep_failed && !placed && job.state != State::Interrupted && !job.scratch.empty())
        job.note += (job.note.empty() ? "" : " ") + std::string("Its files are kept in ") + job.scratch.string() + ".";
    else
        Remove_Scratch(job);
}

void Show_Progress(const std::vector<Job>& jobs, Clock::time_point start) {
    size_t done = 0;
    const Job* longest = nullptr;
    for (const Job& j : jobs) {
        if (j.state == State::Running) {
            if (!longest || j.started < longest->started) longest = &j;
        } else if (j.state != State::Pending) {
            ++done;
        }
    }
    const auto now = Clock::now();
    std::string line = "tarvex: " + std::to_string(done) + " of " + std::to_string(jobs.size()) + " done, " +
                       Clock_Text(now - start) + " elapsed";
    if (longest) line += ", running longest: " + longest->in->shown + " (" + Clock_Text(now - longest->started) + ")";
    std::cerr << "\r\033[K" << line << std::flush;
}

void Print_Table(const std::vector<Job>& jobs) {
    struct Row {
        std::string file, rc, meaning, deflection, moment, problem;
    };
    std::vector<Row> rows{{"File", "Return value", "Meaning", "Head deflection", "Maximum moment", ""}};
    size_t normal = 0, errors = 0, unfinished = 0;
    for (const Job& j : jobs) {
        Row r{j.in->shown, "-", j.note, "-", "-", j.problem};
        if (j.state == State::Done) {
            r.rc = std::to_string(j.rc);
            r.meaning = Meaning(j.rc) + (j.note.empty() ? "" : " " + j.note);
            const FirstCase fc = Read_First_Case(j.in->out_dir / Output_Names(j.in->input)[1]);
            if (!fc.head_deflection.empty()) r.deflection = fc.head_deflection, r.moment = fc.max_moment;
            ++(j.rc <= 0 ? normal : errors);
        } else if (j.state == State::Failed) {
            ++errors;
        } else {
            if (j.state == State::Pending) r.meaning = "Not run: interrupted.";
            ++unfinished;
        }
        rows.push_back(r);
    }
    size_t w[4] = {0, 0, 0, 0};
    for (const Row& r : rows) {
        w[0] = std::max(w[0], r.file.size());
        w[1] = std::max(w[1], r.rc.size());
        w[2] = std::max(w[2], r.meaning.size());
        w[3] = std::max(w[3], r.deflection.size());
    }
    for (const Row& r : rows) {
        std::string line = r.file + std::string(w[0] - r.file.size() + 2, ' ') + std::string(w[1] - r.rc.size(), ' ') +
                           r.rc + "  " + r.meaning + std::string(w[2] - r.meaning.size() + 2, ' ') + r.deflection +
                           std::string(w[3] - r.deflection.size() + 2, ' ') + r.moment;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::cout << line << "\n";
        if (!r.problem.empty()) std::cout << "    Problem: " << r.problem << "\n";
    }
    std::cout << "\n" << jobs.size() << " files: " << normal << " ended normally, " << errors
              << " stopped on an error";
    if (unfinished) std::cout << ", " << unfinished << " interrupted or not run";
    std::cout << ".\n";
}

}  // namespace

// The parent's side: schedule, watch, interrupt, report.
int Run_Batch(const std::vector<BatchInput>& inputs, int max_jobs, bool keep_failed) {
    const std::string self = Self_Executable();
    // Every running job holds the read end of its pipe: as many files as the system allows.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    std::vector<Job> jobs;
    for (const BatchInput& in : inputs) {
        Job job;
        job.in = &in;
        jobs.push_back(job);
    }

    struct sigaction sa {};
    sa.sa_handler = On_Stop_Signal;
    sigemptyset(&sa.sa_mask);
    struct sigaction old[3];
    const int stop_signals[3] = {SIGINT, SIGTERM, SIGHUP};
    for (int i = 0; i < 3; ++i) sigaction(stop_signals[i], &sa, &old[i]);

    const bool progress = isatty(STDERR_FILENO) == 1;
    const auto start = Clock::now();
    auto last_progress = start - kProgressInterval;
    size_t next = 0;
    int running = 0;
    bool stopping = false;
    for (;;) {
        while (!g_stop_signal && running < max_jobs && next < jobs.size()) {
            Job& job = jobs[next];
            if (self.empty()) {
                job.note = "Cannot find the tarvex executable.";
                job.state = State::Failed;
            } else if (Launch(job, self, running > 0)) {
                ++running;
            } else if (job.state == State::Pending) {
                break;  // waits for a run to end
            }
            ++next;
        }
        if (running == 0 && (next == jobs.size() || g_stop_signal)) break;
        if (g_stop_signal && !stopping) {
            stopping = true;
            for (Job& j : jobs)
                if (j.state == State::Running) kill(j.pid, SIGTERM);
        }
        for (Job& j : jobs) {
            if (j.state != State::Running) continue;
            Read_Console(j);
            int status = 0;
            if (waitpid(j.pid, &status, WNOHANG) == j.pid) {
                Finish(j, status, keep_failed);
                --running;
            }
        }
        if (progress && Clock::now() - last_progress >= kProgressInterval) {
            Show_Progress(jobs, start);
            last_progress = Clock::now();
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (progress) std::cerr << "\r\033[K" << std::flush;
    for (int i = 0; i < 3; ++i) sigaction(stop_signals[i], &old[i], nullptr);

    Print_Table(jobs);
    if (g_stop_signal) return kExitInterrupted;
    for (const Job& j : jobs)
        if (j.state != State::Done || j.rc > 0) return kExitError;
    return kExitNormal;
}

}  // namespace tarvex_host
