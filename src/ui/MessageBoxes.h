#pragma once

#include <QString>

class QWidget;

// Modal message boxes with an OK button.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Critical };

    virtual ~MessageBoxes() = default;
    virtual void showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text) = 0;
};
