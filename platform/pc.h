#pragma once
// The emulated PC as a program sees it: console, files and drives, printer.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/printer.h"

namespace platform {

struct Pc {
    explicit Pc(Backend& backend, Adapter adapter = Adapter::ega) : console(backend, adapter) {}
    Console console;
    DosFiles files;
    Printer printer;
};

}  // namespace platform
