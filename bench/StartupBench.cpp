// tessarix-startup-bench: how long the game takes to show its window and to start a first game.
//
//   tessarix-startup-bench [--runs N] [--program PATH]
//
// Installs the shipped board tables and dictionaries into a temporary folder (registered through
// a temporary XDG_CONFIG_HOME, so the user's own installation is never touched), then starts the
// real program N times (10 by default, after one run not counted) on the offscreen platform with
// its start-up probe (shell/StartupProbe.h): the program opens New game, presses Play with the
// default settings (a human against the computer, English) and ends at the first human turn.
// Prints the minimum, median and maximum of:
//
//   start to window shown     from just before the process is started to the main window's
//                             first painting
//   Play to first human turn  from Play to the human's rack taking input (dictionary, board,
//                             bag, racks)
//
// Exit status 0 when every run reported both events, 1 otherwise.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRunLimitSeconds = 60;

struct Run {
    double shownMs = 0;
    double firstTurnMs = 0;
};

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// The probe's lines, event -> steady-clock nanoseconds.
std::map<std::string, long long> ParseProbe(const std::string& output) {
    std::map<std::string, long long> events;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string tag, event;
        long long time = 0;
        if (words >> tag >> event >> time && tag == "tessarix-probe") events[event] = time;
    }
    return events;
}

// Starts `argv` with `environment`, returns its standard error; -1 in `status` when it had to
// be killed.
std::string RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       long long& startedAt, int& status) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    startedAt = Now();
    const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }

    std::string output;
    const long long deadline = startedAt + kRunLimitSeconds * 1000000000LL;
    char buffer[4096];
    bool killed = false;
    for (;;) {
        const long long left = (deadline - Now()) / 1000000;
        if (left <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        pollfd p{pipeEnds[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::min(left, 1000LL))) <= 0) continue;
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    status = killed ? -1 : (WIFEXITED(raw) ? WEXITSTATUS(raw) : -1);
    return output;
}

void PrintRow(const std::string& name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::cout << std::left << std::setw(26) << name << std::right << std::fixed
              << std::setprecision(1) << std::setw(9) << values.front() << std::setw(9) << median
              << std::setw(9) << values.back() << '\n';
}

int Main(int argc, char** argv) {
    int runs = 10;
    std::string program = TESSARIX_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--program" && i + 1 < argc) {
            program = argv[++i];
        } else {
            std::cerr << "Usage: tessarix-startup-bench [--runs N] [--program PATH]\n";
            return 2;
        }
    }

    std::string pattern = (fs::temp_directory_path() / "tessarix-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    const fs::path root = pattern;
    const fs::path install = root / "Tessarix";
    fs::create_directories(install);
    fs::create_directories(root / "config");
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    for (const auto& entry : fs::directory_iterator(TESSARIX_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".tbl" || entry.path().extension() == ".dic")
            fs::copy_file(entry.path(), install / name);
    }

    const char* path = std::getenv("PATH");
    const std::vector<std::string> env = {
        "QT_QPA_PLATFORM=offscreen",
        "TESSARIX_STARTUP_PROBE=1",
        "HOME=" + root.string(),
        "XDG_CONFIG_HOME=" + (root / "config").string(),
        "XDG_RUNTIME_DIR=" + (root / "runtime").string(),
        "PATH=" + std::string(path ? path : "/usr/bin:/bin"),
    };

    int failures = 0;
    std::vector<double> shown, firstTurn;
    try {
        long long startedAt = 0;
        int status = 0;
        RunProgram({program, "--register-install-dir", install.string()}, env, startedAt, status);
        if (status != 0)
            throw std::runtime_error(program + " could not register " + install.string());
        for (int run = 0; run <= runs; ++run) {
            const std::string output = RunProgram({program}, env, startedAt, status);
            const auto events = ParseProbe(output);
            if (status != 0 || !events.count("shown") || !events.count("play") ||
                !events.count("human-turn")) {
                std::cerr << "run " << run << ": exit status " << status << ", output:\n" << output;
                ++failures;
                continue;
            }
            if (run == 0) continue;  // the warm-up: files come into the page cache
            shown.push_back((events.at("shown") - startedAt) / 1e6);
            firstTurn.push_back((events.at("human-turn") - events.at("play")) / 1e6);
        }
    } catch (const std::exception& error) {
        std::cerr << "tessarix-startup-bench: " << error.what() << '\n';
        ++failures;
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);

    if (!shown.empty()) {
        std::cout << program << ", " << shown.size() << " runs, milliseconds\n";
        std::cout << std::left << std::setw(26) << "" << std::right << std::setw(9) << "min"
                  << std::setw(9) << "median" << std::setw(9) << "max" << '\n';
        PrintRow("start to window shown", shown);
        PrintRow("Play to first human turn", firstTurn);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return Main(argc, argv);
}
