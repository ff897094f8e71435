#pragma once
// The emulated PC as a program sees it: console, files and drives, printer, random numbers.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files/dos_files.h"
#include "platform/printer/printer.h"
#include "platform/numbers/random_numbers.h"

namespace platform {

struct Pc {
    explicit Pc(Backend& backend, Adapter adapter = Adapter::ega) : console(backend, adapter) {}
    Console console;
    DosFiles files;
    Printer printer;
    RandomNumbers random;
};

}  // namespace platform
