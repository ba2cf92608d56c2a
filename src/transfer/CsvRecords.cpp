#include "transfer/CsvRecords.h"

namespace CsvRecords {

QList<QStringList> parse(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;    // inside a quoted field
    bool fieldOpen = false; // the field has begun (a quote counts)
    const auto endField = [&] {
        record.append(field);
        field.clear();
        fieldOpen = false;
    };
    const auto endRecord = [&] {
        if (fieldOpen || !record.isEmpty())
            endField();
        if (!record.isEmpty())
            records.append(record);
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"')
                field += text.at(++i);
            else
                quoted = false;
        } else if (c == u'"' && !fieldOpen) {
            quoted = fieldOpen = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n' || (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')) {
            i += c == u'\r' ? 1 : 0;
            endRecord();
        } else {
            field += c;
            fieldOpen = true;
        }
    }
    endRecord();
    return records;
}

} // namespace CsvRecords
