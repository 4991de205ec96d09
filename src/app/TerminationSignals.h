#pragma once

// Ends the event loop on SIGTERM, SIGINT or SIGHUP, so that a session logout or a
// Ctrl+C still closes the window normally and stores the settings.
void quitOnTerminationSignals();
