// A value in a narrow label or line edit is shown whole in a narrower or smaller face of the same
// font, never below 8 px and never smoothed where the window is not; a value the program set that
// is too wide even then is drawn rounded to the digits that fit, exactly as the box would draw that
// text, while text() stays whole and the tooltip and accessible description hold it; a value the
// user typed is never changed: it shows its start, and the box scrolls while it is edited.
#include "common/testing/cut_texts.h"
#include "common/testing/widest_values.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/whole_text.h"
#include "common/ui/whole_text_label.h"

#include <QAccessible>
#include <QFontInfo>
#include <QtTest>

using namespace kovalt;
using kovalt::testing::CutTexts;

namespace {
enum class Kind { Edit, DisabledEdit, Label };

/// The box or label of the test, in a window of the suite's font.
struct Probe {
    QWidget window;
    QWidget* widget = nullptr;
    const WholeTextFitter* fitter = nullptr;

    Probe(Kind kind, int width) {
        window.setFont(DefaultFont());
        window.resize(400, 100);
        if (kind == Kind::Label) {
            auto* label = new WholeTextLabel(&window);
            label->setGeometry(0, 0, width, 14);
            widget = label;
        } else {
            auto* edit = new NumericEdit(&window);
            edit->setGeometry(0, 0, width, 21);
            edit->setEnabled(kind == Kind::Edit);
            widget = edit;
        }
        fitter = FitterOf(widget);
    }
    void setText(const QString& text) {
        if (auto* label = qobject_cast<WholeTextLabel*>(widget)) label->setText(text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
    }
    QString text() const {
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        return qobject_cast<QLineEdit*>(widget)->text();
    }
    /// The same kind of widget without a fitter, showing the text in the font: what the box must
    /// look like.
    QImage plain(const QString& text, const QFont& font) const {
        QWidget other;
        other.setFont(DefaultFont());
        other.resize(window.size());
        QWidget* twin = nullptr;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            auto* plainLabel = new QLabel(text, &other);
            plainLabel->setContentsMargins(label->contentsMargins());
            twin = plainLabel;
        } else {
            auto* plainEdit = new QLineEdit(text, &other);
            plainEdit->setEnabled(widget->isEnabled());
            plainEdit->setCursorPosition(0);
            twin = plainEdit;
        }
        twin->setFont(font);
        twin->setGeometry(widget->geometry());
        return twin->grab().toImage();
    }
};

const QString kWidestDigits15 = QStringLiteral(" 123456789012345");
/// What follows the start of a typed text that goes on beyond its box: a blank and "…".
const QString kMark = QStringLiteral(" ") + QChar(0x2026);
} // namespace
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(ShownForm)

class WholeTextLabelTest : public QObject {
    Q_OBJECT
  private slots:
    void programSetValues_data();
    void programSetValues();
    void neverBelowTheFloorAtAnyWidth_data();
    void neverBelowTheFloorAtAnyWidth();
    void aRoundedValueIsDrawnAsTheBoxDrawsThatText_data();
    void aRoundedValueIsDrawnAsTheBoxDrawsThatText();
    void valuesThatDifferInMagnitudeLookDifferent_data();
    void valuesThatDifferInMagnitudeLookDifferent();
    void focusShowsTheWholeValueForEditing();
    void aTypedValueIsNeverChanged_data();
    void aTypedValueIsNeverChanged();
    void aTypedNumberTooLongIsMarkedUntilFocused_data();
    void aTypedNumberTooLongIsMarkedUntilFocused();
    void theBoxOwnTooltipReturnsWhenTheValueFits();
    void aLabelSetThroughItsBaseClassIsFittedBeforeItIsDrawn();
    void keysTypedIntoANarrowBoxStayInOrder();
};

void WholeTextLabelTest::programSetValues_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShownForm>("form");
    QTest::addColumn<QString>("drawn"); // empty: not checked letter for letter
    QTest::newRow("short value keeps the normal font")
        << Kind::Edit << 100 << " 12.5" << ShownForm::Whole << " 12.5";
    // The sektrum box of 900 twips that scrolled " 7998.9869" to "'998.9869".
    QTest::newRow("four integer digits in a 60 px box, smaller")
        << Kind::DisabledEdit << 60 << " 7998.9869" << ShownForm::Whole << " 7998.9869";
    QTest::newRow("widest result in a 60 px box, rounded")
        << Kind::DisabledEdit << 60 << testing::kWidestResult << ShownForm::Rounded << "-1.2346E+19";
    QTest::newRow("widest result in a 100 px box, rounded")
        << Kind::Edit << 100 << testing::kWidestResult << ShownForm::Rounded << "-1.234567890123E+19";
    QTest::newRow("15 digits in a 60 px box, exponent form")
        << Kind::DisabledEdit << 60 << testing::kWidestDigits << ShownForm::Rounded << "-1.2346E+14";
    QTest::newRow("widest result in a value label of 1200 twips")
        << Kind::Label << 80 << testing::kWidestResult << ShownForm::Rounded << "-1.23456789E+19";
    QTest::newRow("caption and number in a label, the caption kept")
        << Kind::Label << 100 << "Fy:  7.07106781186548E+299" << ShownForm::Rounded
        << "Fy:  7.071067812E+299";
    QTest::newRow("number with four digits in a 30 px box, rounded")
        << Kind::DisabledEdit << 30 << " 7998.9869" << ShownForm::Rounded << " 7999";
    QTest::newRow("no digit fits, marks")
        << Kind::DisabledEdit << 14 << "-1.5E+300" << ShownForm::Rounded << "#";
    QTest::newRow("message wider than its box, shortened")
        << Kind::DisabledEdit << 60 << "Error: Abmaßfehler" << ShownForm::Shortened << "";
}

void WholeTextLabelTest::programSetValues() {
    QFETCH(Kind, kind);
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(ShownForm, form);
    QFETCH(QString, drawn);
    Probe p(kind, width);
    p.setText(text);
    QCOMPARE(p.text(), text); // every reader gets the whole value
    QCOMPARE(p.fitter->shownForm(), form);
    if (!drawn.isEmpty() && !drawn.startsWith('#')) QCOMPARE(p.fitter->shownText(), drawn);
    if (drawn.startsWith('#')) QVERIFY(p.fitter->shownText().startsWith('#'));
    if (form == ShownForm::Shortened) QVERIFY(p.fitter->shownText().endsWith(QChar(0x2026)));
    const QString described = form == ShownForm::Whole ? QString() : text;
    QCOMPARE(p.widget->toolTip(), described);
    QCOMPARE(p.widget->accessibleDescription(), described);
    const QFont font = p.widget->font();
    QVERIFY(QFontInfo(font).pixelSize() >= kSmallestTextPixels);
    QCOMPARE(font.family(), DefaultFont().family());
    QCOMPARE(font.styleStrategy(), DefaultFont().styleStrategy()); // as hinted as the window
    QCOMPARE(font.letterSpacing(), DefaultFont().letterSpacing());
    QVERIFY2(CutTexts(&p.window).isEmpty(), qPrintable(CutTexts(&p.window).join('\n')));
    p.setText(QStringLiteral("1"));
    QCOMPARE(p.fitter->shownForm(), ShownForm::Whole);
    QCOMPARE(p.widget->toolTip(), QString());
    if (width >= 30) QCOMPARE(p.widget->font(), DefaultFont());
}

void WholeTextLabelTest::neverBelowTheFloorAtAnyWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("widest result") << testing::kWidestResult;
    QTest::newRow("15 digits") << testing::kWidestDigits;
    QTest::newRow("message") << "Error: Abmaßfehler";
}

void WholeTextLabelTest::neverBelowTheFloorAtAnyWidth() {
    QFETCH(QString, text);
    for (Kind kind : {Kind::Edit, Kind::Label}) {
        for (int width = 16; width <= 200; width += 6) {
            Probe p(kind, width);
            p.setText(text);
            QVERIFY(QFontInfo(p.widget->font()).pixelSize() >= kSmallestTextPixels);
            const QStringList cut = CutTexts(&p.window);
            QVERIFY2(cut.isEmpty(), qPrintable(QString::number(width) + ": " + cut.join('\n')));
        }
    }
}

void WholeTextLabelTest::aRoundedValueIsDrawnAsTheBoxDrawsThatText_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("line edit") << Kind::Edit;
    QTest::newRow("disabled result box") << Kind::DisabledEdit;
    QTest::newRow("value label") << Kind::Label;
}

void WholeTextLabelTest::aRoundedValueIsDrawnAsTheBoxDrawsThatText() {
    QFETCH(Kind, kind);
    Probe p(kind, 80);
    if (auto* label = qobject_cast<QLabel*>(p.widget)) label->setContentsMargins(6, 0, 3, 0);
    p.setText(testing::kWidestResult);
    QCOMPARE(p.fitter->shownForm(), ShownForm::Rounded);
    const QImage drawn = p.widget->grab().toImage();
    QCOMPARE(drawn, p.plain(p.fitter->shownText(), p.widget->font()));
    QVERIFY(drawn != p.plain(testing::kWidestResult, p.widget->font()));
}

void WholeTextLabelTest::valuesThatDifferInMagnitudeLookDifferent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");
    QTest::newRow("exponent +38") << " 1.25E+38"
                                  << " 1.25E+39";
    QTest::newRow("21 characters") << "-3.76543210987654E+24"
                                   << "-3.76543210987654E+25";
    QTest::newRow("15 digits and 14 digits") << kWidestDigits15 << " 12345678901234";
    QTest::newRow("sign") << kWidestDigits15 << "-123456789012345";
}

void WholeTextLabelTest::valuesThatDifferInMagnitudeLookDifferent() {
    QFETCH(QString, text);
    QFETCH(QString, other);
    // However much a value is rounded, its sign and magnitude stay in view.
    const auto shown = [](const QString& value) {
        Probe p(Kind::Label, 80);
        p.setText(value);
        return p.widget->grab().toImage();
    };
    QVERIFY(shown(text) != shown(other));
}

void WholeTextLabelTest::focusShowsTheWholeValueForEditing() {
    QWidget window;
    auto* edit = new NumericEdit(&window);
    auto* other = new NumericEdit(&window);
    edit->setGeometry(0, 0, 100, 21);
    other->setGeometry(0, 30, 100, 21);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    edit->setText(testing::kWidestResult);
    const WholeTextFitter* fitter = FitterOf(edit);
    QCOMPARE(fitter->shownForm(), ShownForm::Rounded);
    const QImage rounded = edit->grab().toImage();
    edit->setFocus();
    QCOMPARE(edit->font(), DefaultFont()); // the whole value in the normal font, to be edited
    QVERIFY(edit->grab().toImage() != rounded);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("1"));
    QCOMPARE(edit->font(), DefaultFont());
    other->setFocus();
    // Typed now: never rounded, shown from its start, the cursor where the user left it.
    QCOMPARE(edit->text(), testing::kWidestResult + "1");
    QCOMPARE(fitter->shownForm(), ShownForm::Start);
    QCOMPARE(edit->cursorPosition(), edit->text().size());
    QCOMPARE(edit->toolTip(), edit->text());
    QVERIFY2(CutTexts(&window).isEmpty(), qPrintable(CutTexts(&window).join('\n')));
}

void WholeTextLabelTest::aTypedValueIsNeverChanged_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ShownForm>("form");
    QTest::newRow("14 characters in 100 px, smaller") << 100 << "-12345678.90123" << ShownForm::Whole;
    QTest::newRow("14 characters in 60 px") << 60 << "-12345678.90123" << ShownForm::Start;
    QTest::newRow("15 digits in 60 px") << 60 << testing::kWidestTypedDigits15 << ShownForm::Start;
    QTest::newRow("20 digits in 100 px") << 100 << testing::kWidestTypedDigits20 << ShownForm::Start;
}

void WholeTextLabelTest::aTypedValueIsNeverChanged() {
    QFETCH(int, width);
    QFETCH(QString, typed);
    QFETCH(ShownForm, form);
    Probe p(Kind::Edit, width);
    auto* edit = qobject_cast<QLineEdit*>(p.widget);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(p.fitter->shownForm(), form);
    QCOMPARE(edit->cursorPosition(), typed.size());
    QVERIFY(QFontInfo(edit->font()).pixelSize() >= kSmallestTextPixels);
    if (form == ShownForm::Start) {
        QCOMPARE(edit->font(), DefaultFont());
        const QString shown = p.fitter->shownText();
        QVERIFY2(shown.endsWith(kMark) && typed.startsWith(shown.chopped(kMark.size())), qPrintable(shown));
        QCOMPARE(edit->toolTip(), typed);
        QCOMPARE(edit->accessibleDescription(), typed);
        // Drawn as the box draws that text from the start.
        QCOMPARE(edit->grab().toImage(), p.plain(shown, DefaultFont()));
    }
    QVERIFY2(CutTexts(&p.window).isEmpty(), qPrintable(CutTexts(&p.window).join('\n')));
}

// "123456789012" in a box too narrow for it must never read as a smaller number: the digits that
// fit, whole, then the mark a blank apart, inside the box. The text is the typed one for every
// reader; with the focus the box draws as a line edit does, scrolled to the cursor.
void WholeTextLabelTest::aTypedNumberTooLongIsMarkedUntilFocused_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12 digits in 50 px") << 50 << "123456789012"
                                        << "1234 \u2026";
    QTest::newRow("12 digits in 30 px") << 30 << "123456789012"
                                        << "1 \u2026";
    QTest::newRow("a negative decimal in 50 px") << 50 << "-1234.5678901"
                                                 << "-123 \u2026";
}

void WholeTextLabelTest::aTypedNumberTooLongIsMarkedUntilFocused() {
    QFETCH(int, width);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Probe p(Kind::Edit, width);
    auto* edit = qobject_cast<QLineEdit*>(p.widget);
    auto* other = new QLineEdit(&p.window);
    other->setGeometry(0, 40, 100, 21);
    p.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    other->setFocus();
    QCOMPARE(p.fitter->shownForm(), ShownForm::Start);
    QCOMPARE(p.fitter->shownText(), shown);
    const QImage marked = edit->grab().toImage();
    QCOMPARE(marked, p.plain(shown, edit->font()));
    const QFontMetrics metrics(edit->font());
    QVERIFY(metrics.horizontalAdvance(shown) < LineEditTextRoom(edit).width());
    QCOMPARE(edit->text(), typed);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), typed);
    QCOMPARE(edit->accessibleDescription(), typed);
    // The program's own value of the same digits is rounded, never marked.
    Probe set(Kind::Edit, width);
    set.setText(typed);
    QCOMPARE(set.fitter->shownForm(), ShownForm::Rounded);
    QVERIFY(!set.fitter->shownText().contains(QChar(0x2026)));
    // With the focus the line edit draws itself: the fitter draws nothing over it.
    edit->setFocus();
    const QImage focused = edit->grab().toImage();
    QVERIFY(focused != marked);
    auto* fitter = const_cast<WholeTextFitter*>(p.fitter);
    edit->removeEventFilter(fitter);
    const QImage own = edit->grab().toImage();
    edit->installEventFilter(fitter);
    QCOMPARE(focused, own);
    QCOMPARE(edit->text(), typed);
    other->setFocus();
    QCOMPARE(edit->grab().toImage(), marked);
}

void WholeTextLabelTest::theBoxOwnTooltipReturnsWhenTheValueFits() {
    Probe p(Kind::Edit, 60);
    p.widget->setToolTip(QStringLiteral("Trägerlänge"));
    p.widget->setAccessibleDescription(QStringLiteral("Länge des Trägers"));
    p.setText(testing::kWidestResult);
    QCOMPARE(p.widget->toolTip(), testing::kWidestResult);
    QCOMPARE(p.widget->accessibleDescription(), testing::kWidestResult);
    p.setText(testing::kWidestDigits);
    QCOMPARE(p.widget->toolTip(), testing::kWidestDigits);
    p.setText(QStringLiteral(" 12"));
    QCOMPARE(p.widget->toolTip(), QStringLiteral("Trägerlänge"));
    QCOMPARE(p.widget->accessibleDescription(), QStringLiteral("Länge des Trägers"));
}

void WholeTextLabelTest::aLabelSetThroughItsBaseClassIsFittedBeforeItIsDrawn() {
    Probe p(Kind::Label, 80);
    static_cast<QLabel*>(p.widget)->setText(QStringLiteral("-3.76543210987654E+24"));
    p.widget->grab();
    QCOMPARE(p.fitter->shownForm(), ShownForm::Rounded);
    QCOMPARE(p.widget->toolTip(), QStringLiteral("-3.76543210987654E+24"));
    QVERIFY(CutTexts(&p.window).isEmpty());
}

void WholeTextLabelTest::keysTypedIntoANarrowBoxStayInOrder() {
    QWidget window;
    auto* edit = new NumericEdit(&window);
    edit->setGeometry(0, 0, 60, 21);
    QTest::keyClicks(edit, QStringLiteral("1234567890123456"));
    QCOMPARE(edit->text(), QStringLiteral("1234567890123456"));
}

QTEST_MAIN(WholeTextLabelTest)
#include "whole_text_label_test.moc"
