/*
 * A single thread runs tasks from a queue guarded by a mutex. The thread and the worker share
 * ownership of the queue, so it stays valid when the destructor gives the thread up.
 */
#include "platform/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

struct Worker::Queue {
    /// Waits for the next task. An empty one tells the thread to end.
    Task take()
    {
        std::unique_lock lock(mutex);
        filled.wait(lock, [this] { return !tasks.empty(); });
        // The task leaves the queue under the lock but runs after its release, so append and
        // replace need not wait for a running task.
        Task task = std::move(tasks.front());
        tasks.pop_front();
        return task;
    }

    std::mutex mutex;
    std::condition_variable filled;
    std::deque<Task> tasks;
};

Worker::Worker(std::chrono::milliseconds patienceAtExit)
    : patienceAtExit(patienceAtExit), queue(std::make_shared<Queue>())
{
    // The packaged task supplies a future, which can be waited on for a limited time; a join
    // cannot.
    std::packaged_task runTasks([queue = queue] {
        while (const Task task = queue->take())
            task();
    });
    finished = runTasks.get_future();
    thread = std::thread(std::move(runTasks));
}

Worker::~Worker()
{
    append({});
    if (finished.wait_for(patienceAtExit) == std::future_status::ready)
        thread.join();
    else
        thread.detach();
}

void Worker::append(Task task)
{
    const std::scoped_lock lock(queue->mutex);
    queue->tasks.push_back(std::move(task));
    queue->filled.notify_one();
}

void Worker::replace(Task task)
{
    const std::scoped_lock lock(queue->mutex);
    queue->tasks = {std::move(task)};
    queue->filled.notify_one();
}
