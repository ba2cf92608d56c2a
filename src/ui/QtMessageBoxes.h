#pragma once

#include "ui/MessageBoxes.h"

// QMessageBox over its owner: modal, or left open beside it (openMessage).
class QtMessageBoxes : public MessageBoxes
{
public:
    void showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text) override;
    void openMessage(QWidget* owner, Icon icon, const QString& title, const QString& text,
                     std::function<void()> closed) override;
    void openFailure(QWidget* owner, const QString& title, const QString& text, const QString& stopText,
                     std::function<void(bool stopShowing)> closed) override;
    bool askYesNo(QWidget* owner, const QString& title, const QString& text) override;
};
