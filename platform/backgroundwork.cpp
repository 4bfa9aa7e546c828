#include "platform/backgroundwork.h"

#include <QThreadPool>

void BackgroundWork::post(std::function<void()> task)
{
    // Never deleted: a task still running when the program ends is simply dropped with it.
    static QThreadPool *const worker = [] {
        auto *pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        return pool;
    }();
    worker->start(std::move(task));
}
