#pragma once
// The client library loaded at run time, and the status object of its calls.
#include <firebird/Interface.h>

#include <QString>
#include <memory>

namespace qarpa::fb {

class ErroFirebird;

struct Cliente {
    Firebird::IMaster* mestre;
    Firebird::IProvider* provedor;
    Firebird::IUtil* util;
    // fb_sqlstate of the same library; null when it does not export it.
    void (*sqlState)(char*, const ISC_STATUS*);

    // Loads the library once per file name and keeps it for the life of the
    // process (unloading fbclient while its threads run is unsafe).
    // Throws ErroBiblioteca.
    static const Cliente& carrega(const QString& biblioteca);

    // The error that a failed call left in status.
    ErroFirebird erro(Firebird::IStatus* status) const;
};

// Owns an interface whose release() frees it.
struct LiberaInterface {
    template <typename T>
    void operator()(T* interface) const { interface->release(); }
};
template <typename T>
using Posse = std::unique_ptr<T, LiberaInterface>;

// One status object for the calls of one owner; verifica() turns errors into
// ErroFirebird.
class Status {
public:
    explicit Status(const Cliente& cliente)
        : cliente_(&cliente), status_(cliente.mestre->getStatus()) {}
    ~Status() { status_.dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* operator->() { return &status_; }
    Firebird::CheckStatusWrapper* ptr() { return &status_; }
    bool falhou() const { return status_.getState() & Firebird::IStatus::STATE_ERRORS; }
    void verifica();

private:
    const Cliente* cliente_;
    Firebird::CheckStatusWrapper status_;
};

}  // namespace qarpa::fb
