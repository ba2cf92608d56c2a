#include "ui/FileReadingProgress.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/StatusPanels.h"

FileReadingProgress::FileReadingProgress(ProgressSink& bar, StatusPanels& panels, const UiText& uiText)
    : m_bar(bar)
    , m_panels(panels)
    , m_uiText(uiText)
{}

void FileReadingProgress::setMinimum(qint64 value)
{
    m_bar.setMinimum(value);
}

void FileReadingProgress::setMaximum(qint64 value)
{
    m_maximum = value;
    m_bar.setMaximum(value);
}

void FileReadingProgress::setValue(qint64 value)
{
    m_bar.setValue(value);
    m_panels.setPanelText(1, m_uiText[Text::ReadingFiles].arg(value).arg(m_maximum));
}
