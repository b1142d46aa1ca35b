/*
 * Loads a Firebird client library by file name once per process and turns a failed call's status
 * into an ErroFirebird that carries the formatted message, the gds codes and the SQLSTATE. carrega
 * keeps each loaded Cliente in a static map guarded by a mutex. Status::verifica calls
 * Cliente::erro and resets the status before throwing.
 */
#include "data/firebird/Cliente.h"

#include "data/firebird/Erros.h"
#include "data/firebird/OpcoesConexao.h"
#include "data/firebird/RaizEmbarcada.h"
#include "data/firebird/Win1252.h"

#include <QStringDecoder>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace qarpa::fb {

namespace {

// Status texts hold file names (UTF-8 on this platform) and data in the
// connection character set; take UTF-8 when the bytes are valid UTF-8.
QString textoDoStatus(const char* bytes, unsigned tamanho) {
    // Stateless, so hasError reflects only these bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(QByteArrayView(bytes, tamanho));
    if (!utf8.hasError())
        return texto;
    return deWin1252(bytes, tamanho);
}

}  // namespace

const Cliente& Cliente::carrega(const QString& biblioteca) {
    // Entries are never removed and std::map nodes do not move, so the returned reference stays
    // valid for the life of the process.
    static std::mutex trava;
    static std::map<QString, Cliente> carregados;
    const QString nome = biblioteca.isEmpty() ? QString::fromLatin1(BibliotecaPadrao) : biblioteca;

    std::lock_guard guarda(trava);
    if (auto achado = carregados.find(nome); achado != carregados.end())
        return achado->second;

    // RTLD_NOW resolves every symbol at load, so a broken library fails here rather than at a
    // later call.
    void* handle = dlopen(nome.toLocal8Bit().constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle)
        throw ErroBiblioteca(QStringLiteral("Biblioteca do cliente Firebird não pôde ser carregada: %1")
                                 .arg(QString::fromLocal8Bit(dlerror())));
    using FuncaoMestre = Firebird::IMaster* (*)();
    auto obtemMestre = reinterpret_cast<FuncaoMestre>(dlsym(handle, "fb_get_master_interface"));
    if (!obtemMestre) {
        dlclose(handle);
        throw ErroBiblioteca(QStringLiteral("A biblioteca %1 não é um cliente Firebird 3").arg(nome));
    }
    // The engine reads its root at the library's first call; every library
    // of the process shares the one environment, so the first load decides.
    static const bool raizPreparada = [obtemMestre] {
        // dladdr finds the file the entry point came from, so the root is prepared for the library
        // actually loaded; a failed lookup leaves it unprepared without raising anything.
        Dl_info info{};
        return dladdr(reinterpret_cast<void*>(obtemMestre), &info) && info.dli_fname &&
               PreparaRaizEmbarcada(QString::fromLocal8Bit(info.dli_fname));
    }();
    Q_UNUSED(raizPreparada);
    Firebird::IMaster* mestre = obtemMestre();
    Cliente cliente{mestre, mestre->getDispatcher(), mestre->getUtilInterface(),
                    reinterpret_cast<void (*)(char*, const ISC_STATUS*)>(dlsym(handle, "fb_sqlstate"))};
    return carregados.emplace(nome, cliente).first->second;
}

ErroFirebird Cliente::erro(Firebird::IStatus* status) const {
    char texto[4096];
    const unsigned tamanho = util->formatStatus(texto, sizeof texto, status);

    const intptr_t* vetor = status->getErrors();
    std::vector<long> codigos;
    // The error vector is a run of type and value entries ended by isc_arg_end; only isc_arg_gds
    // values are kept, in their order.
    for (const intptr_t* p = vetor; *p != isc_arg_end;) {
        const intptr_t tipo = *p++;
        if (tipo == isc_arg_gds)
            codigos.push_back(static_cast<long>(*p));
        if (tipo == isc_arg_cstring)
            ++p;  // length, then the pointer
        ++p;
    }

    QString sqlState;
    if (this->sqlState) {
        // Zero-filled so the text stays terminated for fromLatin1.
        char estado[FB_SQLSTATE_SIZE] = {};
        this->sqlState(estado, vetor);
        sqlState = QString::fromLatin1(estado);
    }
    // 0 when the status carried no gds code.
    const long primeiro = codigos.empty() ? 0 : codigos.front();
    return ErroFirebird(textoDoStatus(texto, tamanho).trimmed(), primeiro, sqlState, std::move(codigos));
}

void Status::verifica() {
    if (falhou()) {
        // The error is built before init, which clears the vector it reads; the status then starts
        // clean for the next call.
        ErroFirebird erro = cliente_->erro(&status_);
        status_.init();
        throw erro;
    }
}

}  // namespace qarpa::fb
