#include "export/verificacao/VerificacaoSimultanea.h"

#include <algorithm>

namespace qarpa {
namespace {

// What is read at once: the writer hands over about this much at a time.
constexpr qint64 BlocoLeitura = 1 << 20;

}  // namespace

VerificacaoSimultanea::VerificacaoSimultanea(const QString& caminho, const QString& nomeFinal,
                                             const QString& referencia, qint64 problemasGuardados)
    : arquivo_(caminho),
      verificacao_(nomeFinal, referencia,
                   [this](const ProblemaArquivo& problema) {
                       if (problema.tipo == TipoProblema::Saldo)
                           resultado_.saldo.push_back(problema);
                       else if (qint64(resultado_.problemas.size()) < problemasGuardados_)
                           resultado_.problemas.push_back(problema);
                   }),
      problemasGuardados_(problemasGuardados)
{
    if (!arquivo_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        resultado_.verificacao.erroLeitura = arquivo_.errorString();
        return;
    }
    trabalhador_ = std::thread([this] { verifica(); });
}

VerificacaoSimultanea::~VerificacaoSimultanea()
{
    {
        std::lock_guard trava(mutex_);
        interrompido_ = true;
    }
    mudou_.notify_all();
    if (trabalhador_.joinable()) trabalhador_.join();
}

void VerificacaoSimultanea::avanca(qint64 tamanho)
{
    {
        std::lock_guard trava(mutex_);
        tamanho_ = tamanho;
    }
    mudou_.notify_all();
}

VerificacaoSimultanea::Resultado VerificacaoSimultanea::conclui()
{
    {
        std::lock_guard trava(mutex_);
        completo_ = true;
    }
    mudou_.notify_all();
    if (trabalhador_.joinable()) trabalhador_.join();
    return std::move(resultado_);
}

bool VerificacaoSimultanea::aguarda(qint64 lidos, qint64& disponiveis, bool& completo)
{
    std::unique_lock trava(mutex_);
    mudou_.wait(trava, [&] { return interrompido_ || completo_ || tamanho_ > lidos; });
    disponiveis = tamanho_;
    completo = completo_;
    return !interrompido_;
}

void VerificacaoSimultanea::verifica()
{
    QByteArray bloco(BlocoLeitura, Qt::Uninitialized);
    qint64 lidos = 0;
    qint64 disponiveis = 0;
    bool completo = false;
    while (aguarda(lidos, disponiveis, completo)) {
        // One block at a time, looking again between blocks whether to stop.
        if (lidos < disponiveis) {
            const qint64 lidosAgora = arquivo_.read(bloco.data(), std::min(qint64(bloco.size()), disponiveis - lidos));
            if (lidosAgora <= 0) {
                resultado_.verificacao.erroLeitura = arquivo_.errorString();
                return;
            }
            verificacao_.acrescenta(QByteArrayView(bloco.constData(), lidosAgora));
            lidos += lidosAgora;
        } else if (completo) {
            resultado_.verificacao = verificacao_.termina();
            return;
        }
    }
}

}  // namespace qarpa
