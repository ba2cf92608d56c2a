#pragma once

class QDialog;

// Shows a dialog modally and returns when it has been answered. Tests answer
// the dialog through its buttons instead of running a modal loop.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual void runModal(QDialog& dialog) = 0;
};
