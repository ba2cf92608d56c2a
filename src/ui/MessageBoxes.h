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
    // A failure of a run, shown as openMessage does, with a box to tick that
    // asks for no more such messages; `closed` is told whether it was ticked.
    virtual void openFailure(QWidget* owner, const QString& title, const QString& text, const QString& stopText,
                             std::function<void(bool stopShowing)> closed)
    {
        (void)stopText;
        openMessage(owner, Icon::None, title, text, [closed = std::move(closed)] { closed(false); });
    }
    // True when the answer is Yes.
    virtual bool askYesNo(QWidget* owner, const QString& title, const QString& text) = 0;
};
