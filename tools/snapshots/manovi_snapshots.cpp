// manovi: every help page on its own, the frame at the contents, and the frame at page 6 scrolled
// to its end.
#include "snapshot_sheet.h"

#include "common/testing/fake_services.h"
#include "common/testing/posted_events.h"
#include "help_viewer/ui/help_navigation.h"
#include "help_viewer/ui/help_page.h"
#include "help_viewer/ui/help_page_factory.h"
#include "help_viewer/ui/mdi_form1.h"

#include <QScrollBar>
#include <QTest>
#include <memory>

namespace kovalt::snapshots {
namespace {

/// A page on its own follows no link.
class NoNavigation : public manovi::HelpNavigation {
  public:
    void showPage(std::int16_t) override {}
    void hidePage(std::int16_t) override {}
    void unloadPage(std::int16_t) override {}
    void CloseAllHelpPages() override {}
};

constexpr std::int16_t kPages[] = {1, 6, 2, 3, 7, 8, 9, 14, 16, 11, 4};
constexpr std::int16_t kLongPage = 6;

} // namespace

void SaveManoviPictures(SnapshotSheet& sheet) {
    using namespace kovalt::manovi;
    NoNavigation navigation;
    for (std::int16_t number : kPages) {
        std::unique_ptr<HelpPage> page(CreateHelpPage(number, navigation));
        sheet.save(page.get(), QString("manovi_page%1").arg(number));
    }
    FakeServices fake;
    MDIForm1 frame;
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame)) sheet.fail("manovi: the frame is not shown");
    sheet.save(&frame, "manovi_frame");
    frame.Picture4_Click(); // "Seite vor": page 6, taller than the area
    HelpPage* page = frame.page(kLongPage);
    QList<QScrollBar*> bars; // the page's own, and the area's
    for (QScrollBar* bar : frame.findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical) bars << bar;
    const auto scrollable = [&] {
        for (QScrollBar* bar : bars)
            if (bar->maximum() > 0 && bar->isVisibleTo(&frame)) return true;
        return false;
    };
    if (!page || frame.HelpPageId() != kLongPage || !QTest::qWaitFor([&] { return page->isVisible(); }) ||
        !QTest::qWaitFor(scrollable)) {
        sheet.fail("manovi_frame_page6_end: page 6 is not shown in a window that scrolls");
        return;
    }
    for (QScrollBar* bar : bars)
        bar->setValue(bar->maximum());
    if (!WaitForPostedEvents()) sheet.fail("manovi_frame_page6_end: the frame did not settle");
    sheet.save(&frame, "manovi_frame_page6_end");
}

} // namespace kovalt::snapshots
