// What the pages ask of the help frame: showing, hiding and unloading pages. The frame implements
// it; the pages' links call it.
#pragma once

#include <cstdint>

namespace kovalt::manovi {

class HelpNavigation {
  public:
    virtual ~HelpNavigation() = default;

    /// Loads the page when it is not loaded and shows it as the active page.
    virtual void showPage(std::int16_t number) = 0;
    /// Hides the page; it stays loaded.
    virtual void hidePage(std::int16_t number) = 0;
    /// Unloads the page when it is loaded.
    virtual void unloadPage(std::int16_t number) = 0;
    /// Unloads every loaded page; HelpPageId keeps naming the page that was current.
    virtual void CloseAllHelpPages() = 0;
};

} // namespace kovalt::manovi
