#include "ui/DetailsLine.h"

#include "core/ByteSizeText.h"
#include "transfer/TransferRateText.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kCheckMs = 250;

} // namespace

DetailsLine::DetailsLine(QLabel& details, QPushButton& skip, const UiText& uiText, StallWatch::Clock clock,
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
    connect(m_timer, &QTimer::timeout, this, &DetailsLine::check);
    m_skip.hide();
    connect(&m_skip, &QPushButton::clicked, this, [this] {
        m_skip.setEnabled(false);
        emit skipClicked();
    });
}

void DetailsLine::start()
{
    m_timer->start();
}

void DetailsLine::songStarted(const QString& song)
{
    if (!m_ended)
        m_watch.songStarted(song);
}

// The bytes are counted on every block; the line follows as often as it is
// due.
void DetailsLine::showBytes(const TransferBytes& bytes)
{
    m_bytes = bytes;
    if (m_ended)
        return;
    m_watch.progressed();
    if (const auto line = m_rateLine.update(m_uiText, bytes))
        m_details.setText(*line);
}

void DetailsLine::retryLimit(qint64 ms)
{
    m_watch.retryLimit(ms);
}

void DetailsLine::resume()
{
    if (!m_ended)
        m_watch.progressed();
}

void DetailsLine::end()
{
    m_ended = true;
    m_watch.pause();
    m_timer->stop();
    m_skip.hide();
    // The time left goes with the run; the bytes stay.
    if (m_bytes.total > 0)
        m_details.setText(TransferRateText::progressLine(m_uiText, m_bytes, std::nullopt, std::nullopt,
                                                         NumberSigns::ofUserLocale().decimal));
}

void DetailsLine::check()
{
    const std::optional<QString> line = m_watch.line(m_uiText);
    if (line)
        m_details.setText(*line);
    m_skip.setVisible(line.has_value());
    if (!line)
        m_skip.setEnabled(true);
}
