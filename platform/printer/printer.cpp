#include "platform/printer/printer.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/run_time_error.h"

namespace platform {

namespace {

constexpr char spooler[] = "lp";

[[noreturn]] void device_fault() { throw RunTimeError{error_numbers::device_fault}; }

bool append_to_file(const std::string& path, const std::string& job) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return false;
    const bool written = std::fwrite(job.data(), 1, job.size(), file) == job.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

// Writes everything to `fd`. A spooler that quits early must not kill the program
// with SIGPIPE, so the signal is held back while writing and a pending one swallowed.
bool write_all_to_pipe(int fd, const std::string& bytes) {
    sigset_t pipe_signal, previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);

    bool ok = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(written);
    }

    if (!ok && errno == EPIPE && !was_pending) {
        const timespec no_wait{0, 0};
        while (sigtimedwait(&pipe_signal, nullptr, &no_wait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

// Hands the job to the spooler on its standard input. The spooler is started directly,
// without a shell, so nothing in the printed text is ever taken as a command.
bool send_to_spooler(const std::string& job) {
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return false;
    // The spooler's own chatter ("request id is ...") must not land on the screen.
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

    const pid_t child = ::fork();
    if (child == 0) {
        if (::dup2(pipe_ends[0], STDIN_FILENO) < 0) ::_exit(127);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        char* const arguments[] = {const_cast<char*>(spooler), nullptr};
        ::execvp(spooler, arguments);
        ::_exit(127);
    }
    ::close(pipe_ends[0]);
    if (quiet >= 0) ::close(quiet);
    if (child < 0) {
        ::close(pipe_ends[1]);
        return false;
    }

    const bool written = write_all_to_pipe(pipe_ends[1], job);
    ::close(pipe_ends[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Printer::print_line(std::string_view text) {
    job_.append(text);
    job_.append("\r\n");
}

void Printer::end_job() {
    // The job is handed over once, whether or not the printer takes it.
    const std::string job = std::exchange(job_, std::string());
    if (job.empty()) return;
    const bool taken = output_file_.empty() ? send_to_spooler(job) : append_to_file(output_file_, job);
    if (!taken) device_fault();
}

}  // namespace platform
