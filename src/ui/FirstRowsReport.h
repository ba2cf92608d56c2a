#pragma once

#include <QObject>

class QAbstractItemModel;
class QWidget;

// Says "window shown" once, in the category "zopra.startup" (off unless
// QT_LOGGING_RULES turns it on), when the song list first paints, with or
// without rows (the window and its caption are on screen), and "rows shown"
// when it first paints with rows: the moment the window becomes usable.
// bench/window-start times both from outside. Watches the list only while
// the category is on.
class FirstRowsReport : public QObject
{
public:
    FirstRowsReport(QWidget& listViewport, const QAbstractItemModel& model);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_viewport;
    const QAbstractItemModel& m_model;
    bool m_windowShown = false;
};
