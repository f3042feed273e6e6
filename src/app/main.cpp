#include "app/CommandLine.h"

#include <csignal>

int main(int argc, char** argv) {
    // A write past the file-size limit then fails as any failed write does,
    // and is reported, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    return app::CommandLine::run(argc, argv);
}
