#pragma once
// A strict reader of CSV as RFC 4180 defines it, with ";" between fields:
// records end in CR LF (the last one too), a field may be quoted, a quoted
// field may hold separators, doubled quotes and line breaks. Anything else
// (a quote inside an unquoted field, a bare CR or LF, text after a closing
// quote) is an error, so that a writer's fault shows.
#include <QString>
#include <QStringList>
#include <vector>

namespace qarpa::teste {

// Throws std::runtime_error naming the offset of the first fault.
std::vector<QStringList> LeCsv(const QString& texto);

}  // namespace qarpa::teste
