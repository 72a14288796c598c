#pragma once
// The test server's workers: a connection is handed to an idle worker, else
// to a new one, up to a limit; only past it does a connection wait its turn.
// Connections that hold a worker (slow clients, delayed answers, keep-alive)
// so never make another one wait while the limit is not reached.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace testserver {

class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(size_t most) : most_(most) {}
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then joins every worker.
    void shutdown() override;

private:
    void work();

    const size_t most_;
    std::mutex mu_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace testserver
