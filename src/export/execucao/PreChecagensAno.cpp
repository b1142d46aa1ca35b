#include "export/execucao/PreChecagensAno.h"

#include "common/Funcoes.h"
#include "export/execucao/LeituraPreChecagens.h"
#include "export/formato/PeriodosReferencia.h"

namespace qarpa {

const QStringList& ReferenciasDoAno()
{
    static const QStringList codigos{"901", "401", "402", "403", "999"};
    return codigos;
}

std::vector<ProblemaPreChecagem> PreChecagensDoAno(TDM& dm)
{
    const LeituraPreChecagens leitura = LeituraPreChecagens::Le(dm, ReferenciasDoAno());
    std::vector<ProblemaPreChecagem> problemas;
    for (const QString& codigo : ReferenciasDoAno())
        for (const FalhaPreChecagem& falha : leitura.falhas(ItemReferencia(codigo)))
            problemas.push_back({codigo, falha.entidade, falha.nomeEntidade, falha.codigo(),
                                 falha.mensagem, CadastroDaChecagem(falha.mensagem)});
    return problemas;
}

QString TextoProblemaPreChecagem(const ProblemaPreChecagem& problema)
{
    const QString entidade = problema.entidade
                                 ? ZeroEsquerda(QString::number(*problema.entidade), 4) + QStringLiteral(" - ") +
                                       problema.nomeEntidade
                                 : QStringLiteral("todas as entidades");
    // The message without its code, on one line.
    QString mensagem = problema.mensagem.mid(problema.mensagem.indexOf(QStringLiteral(" - ")) + 3);
    mensagem.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QStringList{ItemReferencia(problema.referencia), entidade, problema.codigo, mensagem.trimmed(),
                       problema.cadastro ? NomeCadastro(problema.cadastro->cadastro)
                                         : QString::fromUtf8("lançamentos de abertura do Diário PCASP, na contabilidade")}
        .join(QStringLiteral(" | "));
}

}  // namespace qarpa
