#include "ui/WaitingLine.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kCheckMs = 250;

} // namespace

WaitingLine::WaitingLine(QLabel& details, QPushButton& skip, const UiText& uiText, StallWatch::Clock clock,
                         QObject* parent)
    : QObject(parent)
    , m_details(details)
    , m_skip(skip)
    , m_uiText(uiText)
    , m_watch(std::move(clock))
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("tmrStall"));
    m_timer->setInterval(kCheckMs);
    connect(m_timer, &QTimer::timeout, this, &WaitingLine::check);
    m_skip.hide();
    connect(&m_skip, &QPushButton::clicked, this, [this] {
        m_skip.setEnabled(false);
        emit skipClicked();
    });
}

void WaitingLine::start()
{
    m_timer->start();
}

void WaitingLine::stop()
{
    m_watch.pause();
    m_timer->stop();
    m_skip.hide();
}

void WaitingLine::check()
{
    const std::optional<QString> line = m_watch.line(m_uiText);
    if (line)
        m_details.setText(*line);
    m_skip.setVisible(line.has_value());
    if (!line)
        m_skip.setEnabled(true);
}
