#include "ui/QtMessageBoxes.h"

#include <QMessageBox>

void QtMessageBoxes::showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, owner);
    box.exec();
}
