// Why the window face cannot start, said before it tries (the launcher shows the reason).
// A display that does not answer is tried in tests/window/window_test.sh: reaching for one
// starts SDL, whose message bus library keeps memory that the sanitizer build reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/backends/window_backend.h"

namespace platform {
namespace {

// Sets an environment variable for the length of a test, and puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

TEST(WindowUnavailable, WithoutADisplayInTheEnvironment) {
    ScopedVariable x11("DISPLAY", nullptr);
    ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(window_unavailable_reason(),
              "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    EXPECT_THROW(make_window_backend(), std::runtime_error);
}

}  // namespace
}  // namespace platform
