// The unit converter: its fourteen pictures enlarged on one sheet, and the window at the start,
// with a length converted, with the stresses chosen, and its info window.
#include "snapshot_sheet.h"

#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "unit_converter/core/quantity_table.h"
#include "unit_converter/ui/form1.h"
#include "unit_converter/ui/form2.h"
#include "unit_converter/ui/quantity_pictures.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace kovalt::snapshots {

void SaveConverterPictures(SnapshotSheet& sheet) {
    using namespace kovalt::converter;
    QImage pictures(2 * 414, 7 * 130, QImage::Format_RGB32); // all 14, four times enlarged
    pictures.fill(Qt::gray);
    QPainter painter(&pictures);
    int n = 0;
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kStartPicture}) {
        const QImage big =
            PictureStore(index).scaled(404, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawImage((n % 2) * 414 + 5, (n / 2) * 130 + 5, big);
        ++n;
    }
    painter.end();
    sheet.save(pictures, "converter_pictures");

    TempProgramFolder folder;
    folder.copyFromBuild({"libwirbo.so"});
    FakeServices fake;
    Form1 w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) sheet.fail("converter: the window is not shown");
    sheet.save(&w, "converter_start");
    w.long_Click();
    QTest::keyClicks(w.inp[4], "1");
    w.ein[4]->click();
    sheet.save(&w, "converter_length");
    w.msp_Click();
    sheet.save(&w, "converter_stress");
    w.Command1_Click();
    sheet.save(w.infoWindow(), "converter_info");
}

} // namespace kovalt::snapshots
