#include "ui/FirstRowsReport.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcStartup, "zopra.startup", QtWarningMsg)

} // namespace

FirstRowsReport::FirstRowsReport(QWidget& listViewport, const QAbstractItemModel& model)
    : QObject(&listViewport)
    , m_viewport(listViewport)
    , m_model(model)
{
    if (lcStartup().isInfoEnabled())
        m_viewport.installEventFilter(this);
}

bool FirstRowsReport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_viewport || event->type() != QEvent::Paint)
        return false;
    if (!m_windowShown) {
        m_windowShown = true;
        qCInfo(lcStartup, "window shown");
    }
    // The paint that follows this event is the first to draw rows.
    if (m_model.rowCount() > 0) {
        qCInfo(lcStartup, "rows shown");
        m_viewport.removeEventFilter(this);
    }
    return false;
}
