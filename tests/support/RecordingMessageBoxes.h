#pragma once

#include "ui/MessageBoxes.h"

#include <QList>
#include <QString>

// Keeps the message boxes a window shows instead of showing them.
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

    QList<Shown> shown;
};
