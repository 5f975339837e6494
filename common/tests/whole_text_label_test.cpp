// A computed value in a narrow label is shown whole: a long number keeps its exponent in view
// instead of losing its tail at the label's edge.
#include "common/ui/look.h"
#include "common/ui/whole_text_label.h"

#include <QtTest>

using namespace kovalt;

class WholeTextLabelTest : public QObject {
    Q_OBJECT
  private slots:
    void theTailOfALongNumberStaysInView_data();
    void theTailOfALongNumberStaysInView();
};

namespace {
QImage shown(const QString& text) {
    WholeTextLabel label;
    label.setFont(DefaultFont());
    label.setGeometry(0, 0, 80, 14); // 1200 twips: room for about 13 characters
    label.setText(text);
    return label.grab().toImage();
}
} // namespace

void WholeTextLabelTest::theTailOfALongNumberStaysInView_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("otherTail");
    QTest::newRow("exponent +38") << " 1.25E+38"
                                  << " 1.25E+39";
    QTest::newRow("21 characters") << "-3.76543210987654E+24"
                                   << "-3.76543210987654E+25";
    QTest::newRow("15 digits") << " 123456789012345"
                               << " 123456789012346";
}

void WholeTextLabelTest::theTailOfALongNumberStaysInView() {
    QFETCH(QString, text);
    QFETCH(QString, otherTail);
    // Two texts that differ only in their last character must look different.
    QVERIFY(shown(text) != shown(otherTail));
}

QTEST_MAIN(WholeTextLabelTest)
#include "whole_text_label_test.moc"
