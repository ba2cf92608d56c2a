#pragma once

#include <QString>
#include <QStringList>

// An ordered list of texts; a playlist keeps its entries (track ids as
// decimal text) in one.
class clsList
{
public:
    void AddItem(const QString& item) { m_items.append(item); }
    qsizetype ListCount() const { return m_items.size(); }
    QString List(qsizetype index) const { return m_items.at(index); }
    void reserve(qsizetype size) { m_items.reserve(size); }

private:
    QStringList m_items;
};
