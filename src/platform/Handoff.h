#pragma once
// Work handed from one thread to another in order, a few pieces ahead at
// most, so that a long job can make its next pieces while the other thread
// finishes the ones before.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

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

// What a job run on a kept thread gives, as std::async's future does: get()
// gives it or raises what the job raised, and leaving it waits for the job,
// so that a job may use what its caller holds.
template <class T>
class KeptFuture {
public:
    KeptFuture() = default;
    explicit KeptFuture(std::future<T> f) : f_(std::move(f)) {}
    KeptFuture(KeptFuture&&) noexcept = default;
    KeptFuture& operator=(KeptFuture&& o) noexcept {
        if (this != &o) {
            settle();
            f_ = std::move(o.f_);
        }
        return *this;
    }
    ~KeptFuture() { settle(); }
    KeptFuture(const KeptFuture&) = delete;
    KeptFuture& operator=(const KeptFuture&) = delete;

    T get() { return f_.get(); }
    void wait() const { f_.wait(); }
    bool valid() const { return f_.valid(); }
    template <class Rep, class Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& d) const {
        return f_.wait_for(d);
    }

private:
    void settle() {
        if (f_.valid()) f_.wait();
    }
    std::future<T> f_;
};

// Threads kept between jobs. A thread just made by a busy one is often left
// waiting on that one's processor until it waits; a kept thread that waits
// is woken at once. Each job gets a thread of its own, made when none waits,
// so the threads are as many as the most jobs ever run at once; they end
// with the program.
class KeptThreads {
public:
    static KeptThreads& shared() {
        static KeptThreads threads;
        return threads;
    }
    // The job must not throw.
    void run(std::function<void()> job) {
        std::lock_guard l(m_);
        if (waiting_ <= jobs_.size()) threads_.emplace_back([this] { serve(); });
        jobs_.push_back(std::move(job));
        ready_.notify_one();
    }
    // The job on a kept thread, its result (or what it raised) through the future.
    template <class Job>
    auto async(Job job) -> KeptFuture<std::invoke_result_t<Job&>> {
        using Result = std::invoke_result_t<Job&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        KeptFuture<Result> result(task->get_future());
        run([task] { (*task)(); });
        return result;
    }
    ~KeptThreads() {
        {
            std::lock_guard l(m_);
            quit_ = true;
            ready_.notify_all();
        }
        for (std::thread& t : threads_) t.join();
    }

private:
    KeptThreads() = default;
    void serve() {
        std::unique_lock l(m_);
        for (;;) {
            ++waiting_;
            ready_.wait(l, [&] { return !jobs_.empty() || quit_; });
            --waiting_;
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            l.unlock();
            job();
            job = nullptr;
            l.lock();
        }
    }
    std::mutex m_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t waiting_ = 0;
    bool quit_ = false;
};

// One side of a hand-off run on a thread of its own, or on one of the kept
// threads. stop makes the work return early; it is called when the work
// fails and when the job is left before finish (an error on this side), so
// that neither side waits forever.
class HandoffJob {
public:
    HandoffJob(std::function<void()> work, std::function<void()> stop) : stop_(std::move(stop)) {
        thread_ = std::thread([this, work = std::move(work)] { run(work); });
    }
    HandoffJob(KeptThreads& threads, std::function<void()> work, std::function<void()> stop)
        : stop_(std::move(stop)) {
        // The work goes before the job counts as ended: what it holds may be the caller's.
        running_ = threads.async([this, work = std::move(work)]() mutable {
            run(work);
            work = nullptr;
        });
    }
    ~HandoffJob() {
        if (waited_) return;
        stop_();
        wait();
    }
    // Waits for the work to end and passes its error on.
    void finish() {
        wait();
        if (error_) std::rethrow_exception(error_);
    }
    HandoffJob(const HandoffJob&) = delete;
    HandoffJob& operator=(const HandoffJob&) = delete;

private:
    void run(const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            error_ = std::current_exception();
            stop_();
        }
    }
    void wait() {
        waited_ = true;
        if (running_.valid()) running_.wait();
        else thread_.join();
    }
    std::function<void()> stop_;
    std::exception_ptr error_;
    std::thread thread_;
    KeptFuture<void> running_;  // a job on a kept thread
    bool waited_ = false;
};
