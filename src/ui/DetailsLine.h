#pragma once

#include "transfer/StallWatch.h"
#include "transfer/TransferProgress.h"
#include "transfer/TransferRateLine.h"

#include <QObject>

class QLabel;
class QPushButton;
class QTimer;
class UiText;

// The transfer window's line below the bar: the bytes, speed and time left
// while blocks come; while the iPod has not answered for more than two
// seconds, for how long, with Skip this song offered once per wait; at the
// end the bytes alone.
class DetailsLine : public QObject
{
    Q_OBJECT

public:
    DetailsLine(QLabel& details, QPushButton& skip, const UiText& uiText, StallWatch::Clock clock, QObject* parent);

    void start();
    void songStarted(const QString& song);
    void showBytes(const TransferBytes& bytes);
    void retryLimit(qint64 ms);
    // A question is up: the user's time is not the iPod's.
    void pause() { m_watch.pause(); }
    void resume();
    // The run ends, or Cancel was pressed and it is ending: the waiting line
    // and Skip go at once, the bytes stay; later bytes are kept for the last
    // line without the time left.
    void end();

signals:
    void skipClicked();

private:
    void check();

    QLabel& m_details;
    QPushButton& m_skip;
    const UiText& m_uiText;
    StallWatch m_watch;
    TransferRateLine m_rateLine;
    TransferBytes m_bytes;
    QTimer* m_timer;
    bool m_ended = false;
};
