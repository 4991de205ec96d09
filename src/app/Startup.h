#pragma once

#include <functional>

class Window;

// The program from start to end: the application, the settings file, the translation, the
// name tables, the window and the file named on the command line, then the event loop.
// beforeLoop is given the shown window just before the loop starts.
int runOrvane(int argc, char *argv[], const std::function<void(Window &)> &beforeLoop = {});
