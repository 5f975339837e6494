// pravel: prints a report page of the suite, or writes it as an RTF document, from the job that a
// calculator left in the program folder.
#include "outside/pravel/ui/report_run.h"

#include "common/ui/program_setup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kovalt::LoadGermanTranslations(app);
    return kovalt::pravel::RunReportJob() ? 0 : 1;
}
