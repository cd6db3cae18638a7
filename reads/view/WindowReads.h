// A window's reads of the moratorium tables, one at a time, on the program's reads thread.
#pragma once

#include <QList>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "reads/BackgroundReads.h"
#include "reads/view/ReadInProgress.h"

namespace ley5127::reads::view {

class WindowReads {
  public:
    WindowReads(QWidget& window, BackgroundReads& reads) : window_(window), reads_(reads) {}

    // Runs read on the reads' thread, showing it (ReadInProgress, with its dialog unless
    // `progress` is Quiet) with `disabled` (the controls that would start another read)
    // disabled; then, on the window's thread with the controls back, `done` with its value or
    // `failed` with its error. Neither when the clerk cancelled it, the window closed or another
    // read of the window replaced it.
    template <class T>
    void start(const QList<QWidget*>& disabled, std::function<T(data::Database&)> read,
               std::function<void(T)> done, std::function<void(std::exception_ptr)> failed,
               ReadInProgress::Progress progress = ReadInProgress::Progress::Shown) {
        // A read still under way is cancelled first, giving its controls back.
        progress_.reset();
        progress_ = std::make_unique<ReadInProgress>(window_, reads_, disabled, progress);
        ReadInProgress* shown = progress_.get();
        shown->follow(reads_.request<T>(
            &window_, std::move(read),
            [shown, done = std::move(done)](T value) {
                shown->end();
                done(std::move(value));
            },
            [shown, failed = std::move(failed)](std::exception_ptr error) {
                shown->end();
                failed(std::move(error));
            }));
    }

    bool running() const { return progress_ && progress_->running(); }
    // Cancels the read under way, if any (the window closes).
    void cancel() { progress_.reset(); }
    // The read under way, for tests and a window that reacts to a cancel.
    ReadInProgress* current() const { return progress_.get(); }

    BackgroundReads& reads() const { return reads_; }

  private:
    QWidget& window_;
    BackgroundReads& reads_;
    std::unique_ptr<ReadInProgress> progress_;
};

}  // namespace ley5127::reads::view
