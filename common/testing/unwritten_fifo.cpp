// The named pipe of reader tests and its guard.
#include "unwritten_fifo.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kovalt {
namespace {

// Long enough that a reader that refuses the pipe has long returned; the guard never fires then.
constexpr auto kGuardDelay = std::chrono::seconds(20);

} // namespace

UnwrittenFifo::UnwrittenFifo(std::string path) : path_(std::move(path)) {
    created_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (created_) guard_ = std::thread([this] { guard(); });
}

UnwrittenFifo::~UnwrittenFifo() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    if (guard_.joinable()) guard_.join();
    if (created_) ::unlink(path_.c_str());
}

void UnwrittenFifo::guard() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (stopped_.wait_for(lock, kGuardDelay, [this] { return stop_; })) return;
        // Opening the write end without waiting works only while a reader holds the pipe open;
        // closing it again gives that reader the end of the file.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            readerWaited_ = true;
            ::close(fd);
        }
    }
}

} // namespace kovalt
