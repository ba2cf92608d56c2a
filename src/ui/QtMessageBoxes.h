#pragma once

#include "ui/MessageBoxes.h"

// QMessageBox, shown modally over its owner.
class QtMessageBoxes : public MessageBoxes
{
public:
    void showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* owner, const QString& title, const QString& text) override;
};
