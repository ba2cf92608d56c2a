#pragma once

#include "transfer/TransferProgress.h"
#include "transfer/TransferRateEstimate.h"

#include <QElapsedTimer>
#include <QString>

#include <optional>

class UiText;

// The progress line of a running transfer, shared by the window and the
// terminal: every chunk's byte count is sampled on its own clock, and a new
// line is given a few times a second and once more when the last byte is in.
class TransferRateLine
{
public:
    std::optional<QString> update(const UiText& uiText, const TransferBytes& bytes);

private:
    QElapsedTimer m_clock;
    TransferRateEstimate m_rate;
};
