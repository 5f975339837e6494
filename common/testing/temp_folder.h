// A temporary program folder for plain tests: AppFolder points at it and it is the current folder
// while the object lives.
#pragma once

#include <string>

namespace kovalt {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; } ///< with trailing "/"
    std::string file(const std::string& name) const { return path_ + name; }
    /// Copies a file of the built program folder into this one.
    void copyFromBuild(const std::string& name) const;

  private:
    std::string path_;
    std::string previousCurrent_;
};

} // namespace kovalt
