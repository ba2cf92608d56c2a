#pragma once

#include <QString>

#include <functional>

class QWidget;

// Message boxes: a message with an OK button, a question with Yes and No.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Warning, Critical };

    virtual ~MessageBoxes() = default;
    virtual void showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text) = 0;
    // Shows the message without holding up the owner: its other controls stay
    // within reach. `closed` runs once the message is dismissed. Boxes that
    // cannot do that show it as showMessage does.
    virtual void openMessage(QWidget* owner, Icon icon, const QString& title, const QString& text,
                             std::function<void()> closed)
    {
        showMessage(owner, icon, title, text);
        closed();
    }
    // True when the answer is Yes.
    virtual bool askYesNo(QWidget* owner, const QString& title, const QString& text) = 0;
};
