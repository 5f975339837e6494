// How long pravel takes for a page: the whole RTF run for a page with five pictures (job, template,
// BMP to PNG, RTF, file), and the layout and RTF text alone for the largest page.
#include "common/core/app_folder.h"
#include "outside/pravel/core/page_layout.h"
#include "outside/pravel/core/page_template.h"
#include "outside/pravel/core/rtf_writer.h"
#include "outside/pravel/ui/report_run.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The file is read from KOVALT_PROGRAM_DIR; a failed open gives an empty array, which is then
// written as the template.
QByteArray programFile(const QString& name) {
    QFile file(QStringLiteral(KOVALT_PROGRAM_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePicture(const QString& path, int n) {
    QImage image(475, 113, QImage::Format_RGB32); // a beam page picture: 7125 x 1695 twips
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 0; x < 475; x += 7)
        painter.drawLine(x, 56, x + n, 56 - (x % 50));
    painter.end();
    image.save(path, "BMP");
}

void BM_RtfPageWithFivePictures(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    kovalt::OverrideAppFolder(folder.toStdString());
    QFile templ(folder + "seite7.rf");
    templ.open(QIODevice::WriteOnly);
    templ.write(programFile("seite7.rf"));
    templ.close();
    for (int n = 1; n <= 5; ++n)
        writePicture(folder + QStringLiteral("temp%1.bmp").arg(n), n);
    QFile job(folder + "rtfdat.dt");
    job.open(QIODevice::WriteOnly);
    // Mode 0 requests the RTF file. The target is a full path ending in ".RTF", as the job reader
    // requires for this mode, and is followed by eight values " 1000.25" to " 8000.25".
    job.write(("0\r\nseite7.rf\r\n" + folder + "Seite.RTF\r\n").toUtf8());
    for (int n = 1; n <= 8; ++n)
        job.write(QStringLiteral(" %1.25\r\n").arg(n * 1000).toUtf8());
    job.write("end\r\n");
    job.close();
    for (auto _ : state) {
        // Each iteration runs the whole job, from reading rtfdat.dt to writing Seite.RTF.
        if (!kovalt::pravel::RunReportJob()) state.SkipWithError("the page was not written");
    }
    kovalt::OverrideAppFolder("");
}
BENCHMARK(BM_RtfPageWithFivePictures)->Unit(benchmark::kMillisecond);

void BM_LayoutAndRtfOfTheLargestPage(benchmark::State& state) {
    const QByteArray text = programFile("seite1.rf");
    std::vector<std::string> values;
    // This builds 77 values, " 13.75" to " 1001.75".
    for (int n = 1; n <= 77; ++n)
        values.push_back(" " + std::to_string(n * 13) + ".75");
    for (auto _ : state) {
        // Parsing is inside the loop, so it is timed too. WriteRtf gets an empty picture map, so
        // picture blocks carry no picture data.
        const auto reading = kovalt::pravel::ParsePageTemplate(text.toStdString());
        const auto page = kovalt::pravel::LayOutPage(reading.page, values);
        benchmark::DoNotOptimize(kovalt::pravel::WriteRtf(page, {}));
    }
}
BENCHMARK(BM_LayoutAndRtfOfTheLargestPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
