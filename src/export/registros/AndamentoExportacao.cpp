#include "export/registros/AndamentoExportacao.h"

#include "common/Excecoes.h"

#include <QDate>

namespace qarpa {

void AndamentoExportacao::CRIAR_ARQ(const QString& legenda) {
    if (observador_.cancelamentoPedido()) return;
    observador_.statusAberto(legenda);
    temLinhaStatus_ = true;
}

void AndamentoExportacao::Fecha_arq(int registros) {
    ImagemStatus imagem = Error ? ImagemStatus::Erro : ImagemStatus::Sucesso;
    if (registros == 0) imagem = ImagemStatus::Vazio;
    observador_.statusFechado(registros, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), imagem);
    Error = false;
    observador_.progressoTipos(++tiposFeitos_, TotalTipos);
}

void AndamentoExportacao::inconsistencia(const QString& texto) {
    observador_.linhaMemo(texto);
    Error = true;
    ErrorGeral = true;
}

void AndamentoExportacao::verificaCancelamento() {
    if (observador_.cancelamentoPedido()) throw Abortado();
}

}  // namespace qarpa
