/*
 * Hands the arguments to runOrvane and exits with its result.
 */
#include "Startup.h"

int main(int argc, char *argv[])
{
    return runOrvane(argc, argv);
}
