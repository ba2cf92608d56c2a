#pragma once

#include "transfer/StallWatch.h"

#include <QObject>

class QLabel;
class QPushButton;
class QTimer;
class UiText;

// The transfer window's line for a read of the iPod that does not return:
// a few times a second it asks the stall watch, and while the iPod has not
// answered for more than two seconds the details line says for how long and
// Skip this song is offered, once per wait.
class WaitingLine : public QObject
{
    Q_OBJECT

public:
    WaitingLine(QLabel& details, QPushButton& skip, const UiText& uiText, StallWatch::Clock clock, QObject* parent);

    StallWatch& watch() { return m_watch; }
    void start();
    // The run has ended: no line and no Skip any more.
    void stop();

signals:
    void skipClicked();

private:
    void check();

    QLabel& m_details;
    QPushButton& m_skip;
    const UiText& m_uiText;
    StallWatch m_watch;
    QTimer* m_timer;
};
