#pragma once
// Runs a piece of a test in a child process with a deadline, for readers that could wait for
// ever (a FIFO in a file's place): should one of them wait again, the child is killed and the
// test fails instead of holding up the whole suite. The child's answer comes back as text.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace TestSupport {

// What `body` returned (or "exception: WHAT" when it threw), or nothing when the child had not
// answered by the deadline.
inline std::optional<std::string> RunInChild(
    const std::function<std::string()>& body,
    std::chrono::seconds deadline = std::chrono::seconds(30)) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string answer;
        try {
            answer = body();
        } catch (const std::exception& e) {
            answer = std::string("exception: ") + e.what();
        } catch (...) {
            answer = "exception";
        }
        for (std::size_t at = 0; at < answer.size();) {
            const ssize_t written = ::write(pipeEnds[1], answer.data() + at, answer.size() - at);
            if (written <= 0) break;
            at += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        return "fork failed";
    }
    std::string answer;
    bool ended = false;
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{pipeEnds[0], POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0) {
            answer.append(buffer, static_cast<std::size_t>(got));
        } else {
            ended = true;
        }
    }
    ::close(pipeEnds[0]);
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!ended) return std::nullopt;
    return answer;
}

}  // namespace TestSupport
