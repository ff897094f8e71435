/*
 * Runs a program in a process group of its own through fork and execv, with its standard streams
 * redirected to files, then polls waitpid every 5 ms until it ends or the deadline passes. The
 * argument vector is built before the fork, so the child only calls become_program, which changes
 * folder, opens the files and executes. At the deadline the whole group is killed, so anything the
 * child started dies too. The result holds the exit code, 128 plus a signal number, or a failure
 * message when fork or waitpid fails.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace e2e {

namespace {

constexpr auto poll_interval = std::chrono::milliseconds(5);
// The child exits with this code when chdir, an open or execv fails, so such a failure shows up as
// status 127, the same as a program returning 127.
constexpr int exec_failed_status = 127;

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void become_program(const std::string& program, std::vector<char*>& argv, const std::string& folder,
                                 const std::string& output_file, const std::string& error_file) {
    // Its own group lets kill(-child) at the deadline reach the child and its descendants but not
    // the test runner.
    setpgid(0, 0);
    if (chdir(folder.c_str()) != 0) _exit(exec_failed_status);
    int in = open("/dev/null", O_RDONLY);
    int out = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The three descriptors are checked together; any one failing exits with 127 before the exec.
    if (in < 0 || out < 0 || err < 0) _exit(exec_failed_status);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    _exit(exec_failed_status);
}

}  // namespace

ChildResult run_child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& working_folder, const std::filesystem::path& output_file,
                      const std::filesystem::path& error_file, std::chrono::seconds deadline) {
    ChildResult result;
    // Everything the child needs is prepared before the fork.
    const std::string program_text = program.string();
    std::vector<std::string> words{program_text};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into words, which live in this frame until run_child returns, so the pointers
    // stay valid in the child up to execv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        result.failure = std::string("fork failed: ") + std::strerror(errno);
        return result;
    }
    if (child == 0)
        become_program(program_text, argv, working_folder.string(), output_file.string(), error_file.string());
    setpgid(child, child);  // also here, so the group exists whichever process runs first

    const auto give_up_at = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        // done is 0 while the child still runs; EINTR only retries the poll.
        if (done < 0 && errno != EINTR) {
            result.failure = std::string("waitpid failed: ") + std::strerror(errno);
            return result;
        }
        if (std::chrono::steady_clock::now() >= give_up_at) {
            kill(-child, SIGKILL);
            // The blocking wait reaps the killed child, leaving no zombie; status then holds
            // SIGKILL, so exit_status becomes 128 + 9 = 137.
            waitpid(child, &status, 0);
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(poll_interval);
    }
    // exit_status stays -1 when the status shows neither a normal exit nor a signal.
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.exit_status = 128 + WTERMSIG(status);
    return result;
}

}  // namespace e2e
