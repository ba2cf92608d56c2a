#pragma once

#include "ui/ModalRunner.h"

#include <QDialog>

#include <functional>

// Hands each dialog that would be shown modally to the test, which shows it,
// acts on it through its controls and returns once it is answered.
class ScriptedModalRunner : public ModalRunner
{
public:
    void runModal(QDialog& dialog) override
    {
        ++count;
        if (handle)
            handle(dialog);
    }

    std::function<void(QDialog&)> handle;
    int count = 0;
};
