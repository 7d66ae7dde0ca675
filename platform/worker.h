#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

/// A thread for calls that hang when a server does. The caller never waits for a task.
class Worker {
public:
    using Task = std::function<void()>;

    explicit Worker(std::chrono::milliseconds patienceAtExit);
    /// Lets the tasks finish, or gives the thread up when patience runs out. A task may therefore
    /// outlive the worker, and must own all that it uses.
    ~Worker();

    /// Runs `task` after those before it.
    void append(Task task);
    /// Runs `task` in place of all those that have not begun.
    void replace(Task task);

private:
    struct Queue;

    std::chrono::milliseconds patienceAtExit;
    std::shared_ptr<Queue> queue;
    std::future<void> finished;
    std::thread thread;
};
