#pragma once

#include <functional>
#include <future>
#include <memory>

// Work the window will need soon but not at once: pictures decoded ahead of their use, shadows
// cast. It is done in the order given, on one worker thread beside the GUI thread. While the
// window is being built, the GUI thread and the display server that answers it both need a core;
// on a machine of two cores, a worker for every picture took the display server's core, and the
// window came up later than with no workers at all. One worker leaves it a core.
namespace BackgroundWork {

void post(std::function<void()> task);

template <typename Result>
std::shared_future<Result> run(std::function<Result()> work)
{
    auto promise = std::make_shared<std::promise<Result>>();
    std::shared_future<Result> result = promise->get_future().share();
    post([promise, work = std::move(work)] { promise->set_value(work()); });
    return result;
}

} // namespace BackgroundWork
