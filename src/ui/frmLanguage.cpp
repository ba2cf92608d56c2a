/*
 * Builds the first-run language chooser: each button stores its language key in Action and
 * accepts, and askLanguage runs the dialog modally and returns that key.
 */
#include "ui/frmLanguage.h"

#include "ui/DialogLook.h"

#include <QPushButton>

frmLanguage::frmLanguage(const QString& buildCaption, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLanguage"));
    DialogLook::apply(this, 2520, 1560);
    setWindowTitle(buildCaption);
    // No language is set yet, so the captions are fixed, not from the text table.
    addButton("XPBEng", QStringLiteral("English"), QStringLiteral("english"), 120);
    addButton("XPBGER", QStringLiteral("Deutsch"), QStringLiteral("german"), 600);
    addButton("XPBSPA", QStringLiteral("Español"), QStringLiteral("spanish"), 1080);
}

QString frmLanguage::askLanguage()
{
    // The exec() result is not used, so a close without a click returns Action as it was.
    exec();
    return Action;
}

QPushButton* frmLanguage::addButton(const char* objectName, const QString& caption, const QString& key, int topTwips)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    // The buttons share a left edge and a size and stack 480 apart, at tops of 120, 600 and 1080.
    DialogLook::place(button, 105, topTwips, 2295, 375);
    connect(button, &QPushButton::clicked, this, [this, key] {
        Action = key;
        accept();
    });
    return button;
}
