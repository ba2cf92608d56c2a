#pragma once

#include "library/ProgressSink.h"

class StatusPanels;
class UiText;

// The progress of reading songs from their files: passed on to the progress
// bar, and told in the first status panel as "Reading files n of N".
class FileReadingProgress : public ProgressSink
{
public:
    FileReadingProgress(ProgressSink& bar, StatusPanels& panels, const UiText& uiText);

    void setMinimum(qint64 value) override;
    void setMaximum(qint64 value) override;
    void setValue(qint64 value) override;

private:
    ProgressSink& m_bar;
    StatusPanels& m_panels;
    const UiText& m_uiText;
    qint64 m_maximum = 0;
};
