#pragma once
// Errors met inside Qt's own event handling (a grid committing a cell) may
// not unwind through Qt's code. LancaNoLaco raises the error again from a
// call of its own, queued on the event loop, where it reaches the
// application-wide error handler like any error of a window's handler.
#include <exception>

namespace qarpa {

void LancaNoLaco(std::exception_ptr erro);

}  // namespace qarpa
