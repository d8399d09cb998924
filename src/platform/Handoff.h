#pragma once
// Work handed from one thread to another in order, a few pieces ahead at
// most, so that a long job can make its next pieces while the other thread
// finishes the ones before.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

template <class T>
class Handoff {
public:
    explicit Handoff(std::size_t ahead) : ahead_(ahead) {}

    // Waits for room; false once the taker has stopped.
    bool push(T&& item) {
        std::unique_lock l(m_);
        room_.wait(l, [&] { return q_.size() < ahead_ || stopped_; });
        if (stopped_) return false;
        q_.push_back(std::move(item));
        ready_.notify_one();
        return true;
    }
    // Waits for the next piece; false at the end or once stopped.
    bool pop(T& item) {
        std::unique_lock l(m_);
        ready_.wait(l, [&] { return !q_.empty() || closed_ || stopped_; });
        if (stopped_ || q_.empty()) return false;
        item = std::move(q_.front());
        q_.pop_front();
        room_.notify_one();
        return true;
    }
    // No more pieces: the taker ends after the ones waiting.
    void close() { set(closed_); }
    // Both sides end now; what waits is dropped.
    void stop() { set(stopped_); }

private:
    void set(bool& flag) {
        std::lock_guard l(m_);
        flag = true;
        ready_.notify_all();
        room_.notify_all();
    }
    const std::size_t ahead_;
    std::mutex m_;
    std::condition_variable ready_, room_;
    std::deque<T> q_;
    bool closed_ = false, stopped_ = false;
};

// One side of a hand-off run on a thread of its own. stop makes the work
// return early; it is called when the work fails and when the job is left
// before finish (an error on this side), so that neither side waits forever.
class HandoffJob {
public:
    HandoffJob(std::function<void()> work, std::function<void()> stop) : stop_(std::move(stop)) {
        thread_ = std::thread([this, work = std::move(work)] {
            try {
                work();
            } catch (...) {
                error_ = std::current_exception();
                stop_();
            }
        });
    }
    ~HandoffJob() {
        if (!thread_.joinable()) return;
        stop_();
        thread_.join();
    }
    // Waits for the work to end and passes its error on.
    void finish() {
        thread_.join();
        if (error_) std::rethrow_exception(error_);
    }
    HandoffJob(const HandoffJob&) = delete;
    HandoffJob& operator=(const HandoffJob&) = delete;

private:
    std::function<void()> stop_;
    std::exception_ptr error_;
    std::thread thread_;
};
