#pragma once

#include <QStyledItemDelegate>

// Draws the song rows as usual but never changes a tick itself: the list page
// turns every click and the space bar into exactly one tick change, while the
// rows still say they are checkable (screen readers announce the tick).
class TickDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
