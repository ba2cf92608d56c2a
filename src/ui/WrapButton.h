#pragma once

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <type_traits>

// A check box or option button whose caption wraps onto further lines inside
// its place, so that longer translations are not cut. The whole place takes
// clicks, as the caption does on a plain button.
template <typename Button> class WrapButton : public Button
{
    static_assert(std::is_same_v<Button, QCheckBox> || std::is_same_v<Button, QRadioButton>);

public:
    using Button::Button;

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.rect = QRect(0, 0, width, 1 << 16);
        const QRect text = this->style()->subElementRect(contentsElement(), &option, this);
        const QRect needed = this->fontMetrics().boundingRect(QRect(0, 0, text.width(), 1 << 16),
                                                              Qt::TextWordWrap | Qt::TextShowMnemonic, this->text());
        return needed.height();
    }

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        this->style()->drawControl(controlElement(), &option, &painter, this);
        const QRect text = this->style()->subElementRect(contentsElement(), &option, this);
        // The caption's '&' marks its Alt+letter, underlined where the style shows them.
        const int mnemonic = this->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                                 ? Qt::TextShowMnemonic
                                 : Qt::TextHideMnemonic;
        this->style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | mnemonic,
                                    option.palette, this->isEnabled(), caption, QPalette::WindowText);
    }

private:
    static constexpr bool kIsCheckBox = std::is_same_v<Button, QCheckBox>;
    static constexpr QStyle::ControlElement controlElement()
    {
        return kIsCheckBox ? QStyle::CE_CheckBox : QStyle::CE_RadioButton;
    }
    static constexpr QStyle::SubElement contentsElement()
    {
        return kIsCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    }
};
