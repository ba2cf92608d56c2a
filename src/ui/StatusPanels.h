#pragma once

#include <QStatusBar>

class QLabel;

// sBar: the main window's status bar with its five panels (status, songs,
// selection, free space, and the place of the progress bar), numbered from 1.
class StatusPanels : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int kPanelCount = 5;

    explicit StatusPanels(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    // The panel's rectangle in the status bar's own coordinates.
    QRect panelRect(int panel) const;

private:
    QLabel* m_panels[kPanelCount];
};
