// A named pipe that nobody writes, for tests of readers that must refuse it at once. A reader that
// waits on it anyway is let go by a writer after a while, so that its test ends and fails instead
// of hanging for good.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace kovalt {

class UnwrittenFifo {
  public:
    /// Creates the pipe at path; created() tells whether that worked.
    explicit UnwrittenFifo(std::string path);
    ~UnwrittenFifo();
    UnwrittenFifo(const UnwrittenFifo&) = delete;
    UnwrittenFifo& operator=(const UnwrittenFifo&) = delete;

    bool created() const { return created_; }
    const std::string& path() const { return path_; }
    /// True when a reader had opened the pipe and waited until the guard let it go.
    bool readerWaited() const { return readerWaited_; }

  private:
    void guard();

    std::string path_;
    bool created_ = false;
    std::atomic<bool> readerWaited_{false};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread guard_;
};

} // namespace kovalt
