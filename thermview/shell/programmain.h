#pragma once

#include <functional>

class KivDudavez;

// The program from its start to its end (main() is only this): the
// application, the single-instance check, the main window and its event loop,
// then the window's destruction and ProgramEnd::leave. started, when given,
// runs in the event loop once the window is shown (a harness that drives the
// program as a user would).
namespace ProgramMain {

int run(int &argc, char **argv, const std::function<void(KivDudavez &)> &started = {});

} // namespace ProgramMain
