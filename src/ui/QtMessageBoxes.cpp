#include "ui/QtMessageBoxes.h"

#include <QMessageBox>

void QtMessageBoxes::showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text)
{
    const QMessageBox::Icon shown = icon == Icon::Information ? QMessageBox::Information
                                    : icon == Icon::Critical  ? QMessageBox::Critical
                                                              : QMessageBox::NoIcon;
    QMessageBox box(shown, title, text, QMessageBox::Ok, owner);
    box.exec();
}
