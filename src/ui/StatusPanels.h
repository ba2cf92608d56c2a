#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;
class UiText;

// sBar: the main window's status bar with its five panels (status, songs,
// selection, free space, and the place of the progress bar), numbered from 1.
// A panel showing one of the table's status texts or a label with its count
// is rewritten in the new language on a switch, its count kept.
class StatusPanels : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int kPanelCount = 5;

    explicit StatusPanels(const UiText& uiText, QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    // The panel's rectangle in the status bar's own coordinates.
    QRect panelRect(int panel) const;
    // Writes every recognised panel again from the table's current language.
    void applyLanguage();
    // The free-space panel's tooltip names the folder whose disk it measures.
    void setFreeSpaceFolder(const QString& folder);
    // pBar: the load's progress bar, made hidden over the fifth panel's
    // place; the window places it there and shows it while songs are read.
    QProgressBar* makeLoadBar();

private:
    // What a panel shows in words of the table: an entry and what follows it.
    struct Shown
    {
        int textId = -1;
        QString rest;
    };

    Shown recognise(const QString& text) const;

    const UiText& m_uiText;
    QLabel* m_panels[kPanelCount];
    Shown m_shown[kPanelCount];
    QString m_freeSpaceFolder;
};
