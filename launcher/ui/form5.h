// The launcher window Form5: seven drawn tiles and the menu "Vuduzezod", from which the user
// starts the programs of the suite, opens the torsion window, or ends.
#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;

namespace kovalt {
class PictureBox;
} // namespace kovalt

namespace kovalt::launcher {

class Form1;

class Form5 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form5(QWidget* parent = nullptr);

    PictureBox *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr;
    PictureBox *Picture6 = nullptr, *Picture7 = nullptr, *Picture9 = nullptr;
    QAction* einheit = nullptr;
    /// The torsion window while it is open.
    Form1* torsionWindow() const;

    /// The launcher's size, set at every activation (twips, with the window frame).
    static constexpr double kWidthTwips = 8160, kHeightTwips = 7490;

    void Form_Activate();
    void Picture1_Click();
    void Picture2_Click();
    void Picture6_Click();
    void Picture4_Click();
    void Picture3_Click();
    void Picture7_Click();
    void einheit_Click();
    void Picture9_Click();

  protected:
    void closeEvent(QCloseEvent* event) override; // Form_QueryUnload

  private:
    PictureBox* tile(int pictureNumber, double left, double top, double width, double height);
    void connectHandlers();
    void startCalculator(const QString& fileName);

    QPointer<Form1> form1_;
};

} // namespace kovalt::launcher
