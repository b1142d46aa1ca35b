/*
 * Opens, creates and detaches one database attachment through the loaded client library. anexa
 * builds a parameter block with dialect 3, WIN1252, user, password, the optional role and, on
 * creation, the database character set, then attaches or creates. A failure whose text reports a
 * file held through an incompatible engine mode is rethrown with an explanation. Conexao owns the
 * attachment together with the client it came from. Moves hand both over and leave the source
 * empty, and the destructor and move assignment detach through liberaQuieto, which swallows
 * errors.
 */
#include "data/firebird/Conexao.h"

#include "data/firebird/Cliente.h"
#include "data/firebird/Erros.h"

#include <QString>
#include <ibase.h>
#include <utility>

namespace qarpa::fb {

namespace {

constexpr const char* ConjuntoCaracteres = "WIN1252";
constexpr int DialetoSql = 3;

// The parameter block of an attach or create. Only the client library sees
// the password: error texts are the library's and never quote the options.
struct BlocoParametros {
    // A failure to get the builder is checked before construtor is used; the inserts are checked
    // together at the end.
    BlocoParametros(const Cliente& cliente, Status& status, const OpcoesConexao& opcoes, bool criacao)
        : construtor(cliente.util->getXpbBuilder(status.ptr(), Firebird::IXpbBuilder::DPB, nullptr, 0)) {
        status.verifica();
        construtor->insertInt(status.ptr(), isc_dpb_sql_dialect, DialetoSql);
        construtor->insertString(status.ptr(), isc_dpb_lc_ctype, ConjuntoCaracteres);
        construtor->insertString(status.ptr(), isc_dpb_user_name, opcoes.usuario.toUtf8().constData());
        construtor->insertString(status.ptr(), isc_dpb_password, opcoes.senha.toUtf8().constData());
        if (!opcoes.papel.isEmpty())
            construtor->insertString(status.ptr(), isc_dpb_sql_role_name, opcoes.papel.toUtf8().constData());
        if (criacao)
            construtor->insertString(status.ptr(), isc_dpb_set_db_charset, ConjuntoCaracteres);
        status.verifica();
    }
    // Copying is deleted so the builder is disposed exactly once.
    ~BlocoParametros() { construtor->dispose(); }
    BlocoParametros(const BlocoParametros&) = delete;
    BlocoParametros& operator=(const BlocoParametros&) = delete;

    const unsigned char* dados(Status& status) { return construtor->getBuffer(status.ptr()); }
    unsigned tamanho(Status& status) { return construtor->getBufferLength(status.ptr()); }

    Firebird::IXpbBuilder* construtor;
};

// Another program holds the file through an engine of another mode (its
// own embedded engine in the default mode): say so, and how to share it.
void ExplicaBancoEmUso(Status& status, const Cliente& cliente, const QString& banco) {
    // Returns on success, so anexa goes on to keep the handle.
    if (!status.falhou()) return;
    ErroFirebird erro = cliente.erro(status.ptr());
    status->init();
    // Any other failure is rethrown unchanged, with the library's text and codes.
    if (!erro.mensagem().contains(QLatin1String("incompatible with current"))) throw erro;
    // The original ISC code, SQLSTATE and code list are kept, so callers matching on codes still
    // recognise the error.
    throw ErroFirebird(
        QString::fromUtf8("A base de dados %1 está em uso por outro programa neste computador, que não permite o "
                          "uso compartilhado. Feche esse programa, ou instale o servidor Firebird e informe o nome "
                          "deste computador na chave \"Servidor\" do MORV.INI para usá-la em vários programas ao "
                          "mesmo tempo.\r(%2)")
            .arg(banco, erro.mensagem()),
        erro.codigoIsc(), erro.sqlState(), erro.codigos());
}

}  // namespace

Conexao::~Conexao() { liberaQuieto(); }

Conexao::Conexao(Conexao&& outra) noexcept
    : cliente_(std::exchange(outra.cliente_, nullptr)), anexo_(std::exchange(outra.anexo_, nullptr)) {}

Conexao& Conexao::operator=(Conexao&& outra) noexcept {
    // Without this check, self-assignment would detach the attachment and then take back the nulls
    // it left behind.
    if (this != &outra) {
        liberaQuieto();
        cliente_ = std::exchange(outra.cliente_, nullptr);
        anexo_ = std::exchange(outra.anexo_, nullptr);
    }
    return *this;
}

void Conexao::abre(const OpcoesConexao& opcoes) { anexa(opcoes, false); }

void Conexao::cria(const OpcoesConexao& opcoes) { anexa(opcoes, true); }

void Conexao::anexa(const OpcoesConexao& opcoes, bool criacao) {
    // If detaching the earlier attachment throws, no new attach is tried.
    fecha();
    const Cliente& cliente = Cliente::carrega(opcoes.biblioteca);
    Status status(cliente);
    // bloco's destructor disposes the builder on every exit, including a throwing attach.
    BlocoParametros bloco(cliente, status, opcoes, criacao);
    const QByteArray banco = opcoes.banco.toUtf8();
    const unsigned tamanho = bloco.tamanho(status);
    const unsigned char* dados = bloco.dados(status);
    Firebird::IAttachment* anexo =
        criacao ? cliente.provedor->createDatabase(status.ptr(), banco.constData(), tamanho, dados)
                : cliente.provedor->attachDatabase(status.ptr(), banco.constData(), tamanho, dados);
    // Throws on failure, so cliente_ and anexo_ are set only after a successful attach; the object
    // stays closed otherwise.
    ExplicaBancoEmUso(status, cliente, opcoes.banco);
    cliente_ = &cliente;
    anexo_ = anexo;
}

void Conexao::fecha() {
    if (!anexo_)
        return;
    // The member is cleared first, so the object counts as closed whatever the detach does and
    // liberaQuieto can never detach twice.
    Firebird::IAttachment* anexo = std::exchange(anexo_, nullptr);
    Status status(*cliente_);
    // A successful detach also frees the interface, so release is called only on failure.
    anexo->detach(status.ptr());
    if (status.falhou()) {
        // A lost link leaves nothing to detach from: drop the handle and report.
        anexo->release();
        status.verifica();
    }
}

void Conexao::interrompe() noexcept {
    if (!anexo_)
        return;
    Status status(*cliente_);
    // anexo_ and cliente_ are always set together, so *cliente_ is valid here; the cancel's own
    // status is not checked, keeping this noexcept.
    anexo_->cancelOperation(status.ptr(), fb_cancel_raise);
}

void Conexao::liberaQuieto() noexcept {
    try {
        fecha();
    } catch (...) {
        // Destructors and moves must not throw; the handle is released already.
    }
}

}  // namespace qarpa::fb
