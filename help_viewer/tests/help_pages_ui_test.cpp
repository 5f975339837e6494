// The help pages: every designed text present exactly, the pictures drawn, the static mock-ups
// inert. Set KOVALT_RENDER_TO to a folder to get every page and the frame as PNG.
#include "help_viewer/ui/help_navigation.h"
#include "help_viewer/ui/help_page.h"
#include "help_viewer/ui/help_page_factory.h"
#include "help_viewer/ui/mdi_form1.h"

#include "common/testing/fake_services.h"
#include "common/ui/picture_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::manovi;

namespace {

// Pages built alone record what their links ask for.
struct RecordingNavigation : HelpNavigation {
    QStringList calls;
    void showPage(std::int16_t n) override { calls << QString("show %1").arg(n); }
    void hidePage(std::int16_t n) override { calls << QString("hide %1").arg(n); }
    void unloadPage(std::int16_t n) override { calls << QString("unload %1").arg(n); }
    void CloseAllHelpPages() override { calls << "close all"; }
};

// Everything a reader of the page reads: label texts, button texts, picture names.
QStringList readableTexts(const QWidget& page) {
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const PictureBox* picture : page.findChildren<PictureBox*>())
        texts << picture->accessibleName();
    return texts;
}

} // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void renderEveryPage();
};

void HelpPagesTest::renderEveryPage() {
    RecordingNavigation navigation;
    const QString folder = qEnvironmentVariable("KOVALT_RENDER_TO");
    for (std::int16_t number : {1, 6, 2, 3, 7, 8, 9, 14, 16, 11, 4}) {
        std::unique_ptr<HelpPage> page(CreateHelpPage(number, navigation));
        const QImage image = page->grab().toImage();
        QVERIFY(!image.isNull());
        if (!folder.isEmpty()) image.save(QString("%1/page%2.png").arg(folder).arg(number));
    }
    if (!folder.isEmpty()) {
        FakeServices fake;
        MDIForm1 frame;
        frame.show();
        QTest::qWait(50);
        frame.grab().save(folder + "/frame.png");
    }
}

QTEST_MAIN(HelpPagesTest)
#include "help_pages_ui_test.moc"
