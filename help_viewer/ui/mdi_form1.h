// The help frame MDIForm1 "KOVALT-Hilfe": a toolbar of five picture buttons over the area in
// which the help pages stand, one at a time, at its top left corner. It holds HelpPageId, steps
// through the ring of pages, prints the current page and ends the program.
#pragma once

#include "help_navigation.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>

class QMdiArea;
class QMdiSubWindow;

namespace kovalt {
class PictureBox;
}

namespace kovalt::manovi {

class HelpPage;

class MDIForm1 : public QMainWindow, public HelpNavigation {
    Q_OBJECT
  public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    /// The frame's size, to which it returns after every change that is not minimising
    /// [twips, with the window frame].
    static constexpr double kWidthTwips = 7800, kHeightTwips = 8000;

    QWidget* Picture1 = nullptr; ///< the toolbar
    PictureBox *Picture2 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr, *Picture5 = nullptr,
               *Picture6 = nullptr;
    QMdiArea* area() const { return area_; }

    /// The number of the current page (0 until the contents page was first active).
    std::int16_t HelpPageId() const { return helpPageId_; }
    /// The loaded page with this number, or nullptr.
    HelpPage* page(std::int16_t number) const;

    void MDIForm_Load();
    void MDIForm_Resize();
    void Picture6_Click(); ///< "Inhalt"
    void Picture4_Click(); ///< "Seite vor"
    void Picture5_Click(); ///< "Seite zurück"
    void Picture3_Click(); ///< "Drucken"
    void Picture2_Click(); ///< "Schließen"

    void showPage(std::int16_t number) override;
    void hidePage(std::int16_t number) override;
    void unloadPage(std::int16_t number) override;
    void CloseAllHelpPages() override;

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// Tab and Backtab in a page window run through its links and lead out of it to the toolbar.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PictureBox* toolbarButton(int which, double left);
    void connectHandlers();
    HelpPage* loadPage(std::int16_t number);
    void pageBecomesCurrent(std::int16_t number);
    void subWindowActivated(QMdiSubWindow* window);
    void placeAtTop();

    QMdiArea* area_ = nullptr;
    std::array<QPointer<QMdiSubWindow>, 17> pages_{}; // by page number
    std::int16_t helpPageId_ = 0;
    bool resizing_ = false;
    bool placedByWindowManager_ = false;
};

} // namespace kovalt::manovi
