#include "application/IPodWorker.h"

#include <QDebug>

IPodWorker::IPodWorker() : m_context(new QObject)
{
    m_thread.setObjectName(QStringLiteral("IPodWorker"));
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

IPodWorker::~IPodWorker()
{
    if (busy())
        qWarning("Zopra: waiting for a read of the iPod to return; a read stuck in the disk cannot be torn down");
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

void IPodWorker::post(std::function<void()> job)
{
    ++m_pending;
    QMetaObject::invokeMethod(
        m_context,
        [this, job = std::move(job)] {
            job();
            --m_pending;
        },
        Qt::QueuedConnection);
}
