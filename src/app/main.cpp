/*
 * Hands the arguments to CommandLine::run and returns its result as exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return app::CommandLine::run(argc, argv);
}
