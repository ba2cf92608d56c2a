#pragma once

#include "ui/MessageBoxes.h"

#include <QList>
#include <QString>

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

    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        asked.append({Icon::None, title, text});
        return answerYes;
    }

    QList<Shown> shown;
    QList<Shown> asked;
    bool answerYes = false;
};
