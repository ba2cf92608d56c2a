#pragma once

#include "ui/MessageBoxes.h"

#include <QList>
#include <QString>
#include <QStringList>

// Keeps the message boxes a window shows instead of showing them; questions
// get the answer the test set.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        Icon icon;
        QString title;
        QString text;
    };

    void showMessage(QWidget*, Icon icon, const QString& title, const QString& text) override
    {
        shown.append({icon, title, text});
    }

    // Recorded as shown; ticks "Don't show further failures" at failure
    // number `stopShowingAt` (from 1; 0: never).
    void openFailure(QWidget*, const QString& title, const QString& text, const QString& stopText,
                     std::function<void(bool stopShowing)> closed) override
    {
        shown.append({Icon::None, title, text});
        stopTexts.append(stopText);
        closed(++failuresShown == stopShowingAt);
    }

    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        asked.append({Icon::None, title, text});
        return answerYes;
    }

    QList<Shown> shown;
    QList<Shown> asked;
    bool answerYes = false;
    QStringList stopTexts;
    int stopShowingAt = 0;
    int failuresShown = 0;
};
