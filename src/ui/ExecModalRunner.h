#pragma once

#include "ui/ModalRunner.h"

// Shows the dialog with QDialog::exec.
class ExecModalRunner : public ModalRunner
{
public:
    void runModal(QDialog& dialog) override;
};
