// A tiny program for the single-copy tests: it reports whether it is the first copy and, if so,
// holds the lock until its standard input is closed, then ends at once as the programs do.
#include "common/ui/program_start.h"
#include "common/ui/single_copy.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("probe");
    if (kovalt::AnotherCopyIsRunning(name)) {
        std::puts("second");
        return 0;
    }
    std::puts("first");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    kovalt::EndProgramAtOnce();
    return 1; // not reached
}
