#include "export/ExportacaoEvarda.h"

#include "common/Excecoes.h"

namespace qarpa {

ExportacaoEvarda::ExportacaoEvarda(TDM& dm, ObservadorExportacao& observador) : dm(dm), observador(observador) {}

ExportacaoEvarda::~ExportacaoEvarda() = default;

void ExportacaoEvarda::CRIAR_ARQ(const QString& legenda) {
    if (observador.cancelamentoPedido()) return;
    observador.statusAberto(legenda);
}

void ExportacaoEvarda::Fecha_arq(int registros) {
    ImagemStatus imagem = Error ? ImagemStatus::Erro : ImagemStatus::Sucesso;
    if (registros == 0) imagem = ImagemStatus::Vazio;
    observador.statusFechado(registros, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), imagem);
    Error = false;
    observador.progressoTipos(++tiposFeitos, TotalTipos);
}

void ExportacaoEvarda::inconsistencia(const QString& texto) {
    observador.linhaMemo(texto);
    Error = true;
    ErrorGeral = true;
}

void ExportacaoEvarda::verificaCancelamento() {
    if (observador.cancelamentoPedido()) throw Abortado();
}

}  // namespace qarpa
