#pragma once
// What a report computation tells while its statements run: the step it is
// at, and the steps done of the total. It may throw to stop the computation
// between two steps.
#include <QString>
#include <functional>

namespace qarpa::relatorio {

using Andamento = std::function<void(const QString& etapa, int feitas, int total)>;

}  // namespace qarpa::relatorio
