#include "ui/QtMessageBoxes.h"

#include <QCheckBox>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageBoxes::Icon icon)
{
    return icon == MessageBoxes::Icon::Information ? QMessageBox::Information
           : icon == MessageBoxes::Icon::Warning   ? QMessageBox::Warning
           : icon == MessageBoxes::Icon::Critical  ? QMessageBox::Critical
                                                   : QMessageBox::NoIcon;
}

} // namespace

void QtMessageBoxes::showMessage(QWidget* owner, Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, owner);
    box.exec();
}

void QtMessageBoxes::openMessage(QWidget* owner, Icon icon, const QString& title, const QString& text,
                                 std::function<void()> closed)
{
    auto* box = new QMessageBox(boxIcon(icon), title, text, QMessageBox::Ok, owner);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] { closed(); });
    box->show();
}

void QtMessageBoxes::openFailure(QWidget* owner, const QString& title, const QString& text, const QString& stopText,
                                 std::function<void(bool stopShowing)> closed)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setCheckBox(new QCheckBox(stopText, box));
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, closed = std::move(closed)] { closed(box->checkBox()->isChecked()); });
    box->show();
}

bool QtMessageBoxes::askYesNo(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
