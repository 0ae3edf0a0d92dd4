/*
 * Hands the process's arguments to RunTablewise and exits with whatever status it returns.
 */
#include "shell/launcher/tablewise_app.h"

int main(int argc, char** argv) { return RunTablewise(argc, argv); }
