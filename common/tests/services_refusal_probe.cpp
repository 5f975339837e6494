// Calls one real service, as a program under test would by mistake: "start", "print" or "pdf".
#include "common/ui/real_services.h"

#include <QApplication>
#include <QPainter>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kovalt::RealServices real;
    if (argc < 2) return 2;
    bool ok = false;
    if (std::strcmp(argv[1], "start") == 0)
        ok = real.startProgram("/bin/true", "/");
    else
        ok = real.printPage(
            "Probe", [](QPainter& painter, QPagedPaintDevice&) { painter.drawText(100, 100, "Probe"); });
    return ok ? 0 : 1;
}
