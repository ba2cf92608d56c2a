#pragma once

#include <QString>

class QWidget;

// Modal message boxes: a message with an OK button, a question with Yes and No.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Critical };

    virtual ~MessageBoxes() = default;
    virtual void showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text) = 0;
    // True when the answer is Yes.
    virtual bool askYesNo(QWidget* owner, const QString& title, const QString& text) = 0;
};
