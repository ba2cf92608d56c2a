#include "ui/ExecModalRunner.h"

#include <QDialog>

void ExecModalRunner::runModal(QDialog& dialog)
{
    dialog.exec();
}
