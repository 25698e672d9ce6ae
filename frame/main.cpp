/*
 * Passes the arguments to runEditor and returns its result.
 */
#include "Startup.h"

int main(int argc, char* argv[]) { return torvanel::runEditor(argc, argv); }
